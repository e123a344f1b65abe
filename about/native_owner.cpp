#include "about/native_owner.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef _WIN32
#include <windows.h>
#endif

void followTransientParentNatively(QWindow* window) {
#ifdef _WIN32
    // Only real Win32 windows have an owner; the offscreen platform's handles are not HWNDs.
    if (QGuiApplication::platformName() != QLatin1String("windows") || !window->handle()) {
        return;
    }
    const QWindow* owner = window->transientParent();
    const HWND ownerHandle =
        owner && owner->handle() ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    SetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(ownerHandle));
#else
    (void)window;
#endif
}
