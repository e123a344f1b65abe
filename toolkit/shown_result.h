#pragma once
// The result a window shows, once the fields it was computed from have changed or a Compute has
// failed: it stays for the user to see what the old inputs gave, but reads as old, to the eye (in
// the disabled text colour) and to a screen reader (its name ends in 已过时, and it is told once
// when it turns old), and it leaves by no road of the clipboard as if it were current: not by
// the copy keys, the field's menu, a drag or the X11 primary selection.

#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace toolkit {

// What a screen reader is told after an old result's name or description: "，已过时".
extern const QString kOldMark;

class ShownResult : public QObject {
    Q_OBJECT
public:
    // `display` is a QLineEdit or a QLabel, which gives out its whole number (whole_number.h)
    // while it is current. `belongs` says whether the text it shows is the one
    // the window's fields give now; `refuse` tells the user why a copy did not happen.
    ShownResult(QWidget* display, std::function<bool()> belongs, std::function<void()> refuse);

    // Whether the display shows a text that is not the fields' result, asked now.
    bool isOld() const;

    // Shows whether the result is old once the event being handled is done: a Compute writes the
    // result and its unit one after the other, and a result old for an instant is not told.
    void recheck();

    // The line edit's own menu: its copy and cut refuse while the result is old.
    void guardMenu(QMenu* menu) const;

signals:
    // The result is shown old, or current again.
    void shownOld(bool old);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWhetherOld();
    QString text() const;

    QWidget* display_;
    std::function<bool()> belongs_;
    std::function<void()> refuse_;
    bool shownOld_ = false;
    bool recheckWaits_ = false;
    bool replaying_ = false;
    // What the display had before it was marked old, given back when it is current again.
    QPalette palette_;
    QString name_;
    QString markedName_;
    Qt::TextInteractionFlags interaction_;
};

}  // namespace toolkit
