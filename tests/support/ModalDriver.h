// Drives modal windows in Qt tests: waits, with a deadline, for a modal widget to appear and
// acts on it (for example clicks one of its buttons).
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velmora::testing {

// Arms a single-shot action: once a modal widget is active (within timeoutMs), `action` runs
// with it. Use before calling the code that calls exec().
void WhenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);
// Clicks the button of `dialog` whose text (without '&') is `text`. Returns false if none.
bool ClickButton(QWidget* dialog, const QString& text);
// Process events for `ms` milliseconds.
void Pump(int ms);

}  // namespace velmora::testing
