#pragma once
// The calculation sheet's commands, for any window that has calculations to hand on: 计算书标题栏…,
// 打印预览…, 打印… and 另存为 PDF…. Each asks for its calculations when chosen; the first of
// them in a run asks for the title block first.

#include <QString>
#include <functional>
#include <vector>

#include "core/record.h"

class QAction;
class QWidget;

namespace report {

using EntrySource = std::function<std::vector<core::RecordEntry>()>;

// The four commands, owned by `window`, in menu order. Where `entries` gives none, a message
// says `emptyText` and the command does nothing.
std::vector<QAction*> reportActions(
    QWidget* window, EntrySource entries,
    const QString& emptyText = QStringLiteral("没有可以写入计算书的计算。"));

}  // namespace report
