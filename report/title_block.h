#pragma once
// The title block a calculation sheet carries on every page: who designs what for whom. Filled in
// once a run and held for the run only; the program keeps no files or settings.

#include <QString>
#include <array>
#include <cstddef>

namespace report {

enum class TitleField : std::size_t {
    Project,      // 工程名称
    Tag,          // 设备位号
    Equipment,    // 设备名称
    Drawing,      // 图号
    DesignUnit,   // 设计单位
    DesignedBy,   // 设计
    CheckedBy,    // 校核
    ApprovedBy,   // 审核
    Date,         // 日期
};
inline constexpr std::size_t kTitleFieldCount = 9;

struct TitleFieldInfo {
    TitleField field;
    const char* caption;  // "工程名称"
    char accessKey;       // the dialog's label underlines it
};
// In the order the dialog asks and the page shows them.
extern const std::array<TitleFieldInfo, kTitleFieldCount> kTitleFields;

struct TitleBlock {
    std::array<QString, kTitleFieldCount> values;  // by TitleField; any may stay empty

    const QString& operator[](TitleField field) const {
        return values[static_cast<std::size_t>(field)];
    }
    QString& operator[](TitleField field) { return values[static_cast<std::size_t>(field)]; }
};

// The run's title block; empty until set.
const TitleBlock& runTitleBlock();
void setRunTitleBlock(const TitleBlock& block);
// Whether the user has filled it in (or left it empty on purpose) this run.
bool runTitleBlockSet();

}  // namespace report
