#include "toolkit/shown_result.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "toolkit/announcer.h"
#include "toolkit/clipboard_data.h"
#include "toolkit/unspoken_changes.h"
#include "toolkit/whole_number.h"

namespace toolkit {

const QString kOldMark = QStringLiteral("，已过时");

namespace {

// A line edit hands whatever it has selected to the X11 primary selection after each key it
// handles: keys that select are the ones that would give it an old result.
bool selects(const QKeyEvent* key) {
    for (const QKeySequence::StandardKey selecting :
         {QKeySequence::SelectAll, QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
          QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
          QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
          QKeySequence::SelectNextLine, QKeySequence::SelectPreviousLine}) {
        if (key->matches(selecting)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ShownResult::ShownResult(QWidget* display, std::function<bool()> belongs,
                         std::function<void()> refuse)
    : QObject(display),
      display_(display),
      belongs_(std::move(belongs)),
      refuse_(std::move(refuse)) {
    // Installed after the whole number's filter, so that it sees a copy key first.
    if (auto* edit = qobject_cast<QLineEdit*>(display_)) {
        giveOutWholeNumber(edit);
        connect(edit, &QLineEdit::textChanged, this, &ShownResult::recheck);
    } else {
        giveOutWholeNumber(static_cast<QLabel*>(display_));
    }
    display_->installEventFilter(this);
}

QString ShownResult::text() const {
    if (const auto* edit = qobject_cast<const QLineEdit*>(display_)) {
        return edit->text();
    }
    return static_cast<const QLabel*>(display_)->text();
}

bool ShownResult::isOld() const {
    return !text().isEmpty() && !belongs_();
}

void ShownResult::recheck() {
    if (!std::exchange(recheckWaits_, true)) {
        QTimer::singleShot(0, this, &ShownResult::showWhetherOld);
    }
}

void ShownResult::showWhetherOld() {
    recheckWaits_ = false;
    const bool old = isOld();
    if (old == shownOld_) {
        return;
    }
    shownOld_ = old;
    auto* label = qobject_cast<QLabel*>(display_);
    const QPalette::ColorRole role = label ? QPalette::WindowText : QPalette::Text;
    if (old) {
        palette_ = display_->palette();
        QPalette grey = palette_;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            grey.setColor(group, role, palette_.color(QPalette::Disabled, role));
        }
        display_->setPalette(grey);
        // A label without a name of its own is read by its text.
        name_ = display_->accessibleName();
        markedName_ = (name_.isEmpty() ? text() : name_) + kOldMark;
        renameForReader(display_, markedName_);
        if (label) {
            // Nothing of an old sum can be selected, dragged out or copied from the label's menu;
            // a click still gives it the focus, where Ctrl+C is refused with a note.
            interaction_ = label->textInteractionFlags();
            const Qt::FocusPolicy focus = label->focusPolicy();
            label->setTextInteractionFlags(Qt::NoTextInteraction);
            label->setFocusPolicy(focus);
        }
        announce(display_->window(), QStringLiteral("结果已过时"));
    } else {
        display_->setPalette(palette_);
        // The window may have named it anew meanwhile, with its new result.
        if (display_->accessibleName() == markedName_) {
            renameForReader(display_, name_);
        }
        if (label) {
            label->setTextInteractionFlags(interaction_);
        }
    }
    emit shownOld(old);
}

void ShownResult::guardMenu(QMenu* menu) const {
    if (!isOld()) {
        return;
    }
    for (const char* command : {"&Copy", "Cu&t"}) {
        if (QAction* action = standardMenuAction(menu, command)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { refuse_(); });
        }
    }
}

bool ShownResult::eventFilter(QObject*, QEvent* event) {
    if (replaying_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool copies = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut);
            if ((copies || selects(key)) && isOld()) {
                if (copies) {
                    refuse_();
                }
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease: {
            // The release of a left click hands a line edit's selection to the X11 primary
            // selection; without its button the release does all else it does.
            auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() != Qt::LeftButton || !qobject_cast<QLineEdit*>(display_) ||
                !isOld()) {
                return false;
            }
            QMouseEvent withoutButton(release->type(), release->position(),
                                      release->scenePosition(), release->globalPosition(),
                                      Qt::NoButton, release->buttons(), release->modifiers(),
                                      release->pointingDevice());
            replaying_ = true;
            QCoreApplication::sendEvent(display_, &withoutButton);
            replaying_ = false;
            return true;
        }
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
            // The whole number's double-click and the label's own menu would select an old sum.
            return qobject_cast<QLabel*>(display_) && isOld();
        default:
            return false;
    }
}

}  // namespace toolkit
