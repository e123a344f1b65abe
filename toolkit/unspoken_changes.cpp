#include "toolkit/unspoken_changes.h"

#include <QAccessible>
#include <QWidget>
#include <vector>

namespace toolkit {
namespace {

// Qt has one update handler at a time, a plain function: the state of the guards is global.
std::vector<const QObject*> quietRoots;
QAccessible::UpdateHandler handlerBefore = nullptr;

bool isQuiet(const QObject* object) {
    for (; object; object = object->parent()) {
        for (const QObject* root : quietRoots) {
            if (object == root) {
                return true;
            }
        }
    }
    return false;
}

void keepQuietOnes(QAccessibleEvent* event) {
    if (isQuiet(event->object())) {
        return;
    }
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // With no handler Qt gives the event to the platform's bridge, which has no public entry of
    // its own: the event goes through Qt again with this handler out of the way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(keepQuietOnes);
}

}  // namespace

void renameForReader(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void describeForReader(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

UnspokenChanges::UnspokenChanges(const QWidget* within) {
    if (quietRoots.empty()) {
        handlerBefore = QAccessible::installUpdateHandler(keepQuietOnes);
    }
    quietRoots.push_back(within);
}

UnspokenChanges::~UnspokenChanges() {
    quietRoots.pop_back();
    if (quietRoots.empty()) {
        QAccessible::installUpdateHandler(handlerBefore);
        handlerBefore = nullptr;
    }
}

}  // namespace toolkit
