// Questions the game asks before it does what cannot be undone.
#pragma once

class QString;
class QWidget;

namespace velmora {

// A question with Yes and No, No the default (Enter and Escape answer No); true for Yes. A
// question the program's end closes is answered No.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

}  // namespace velmora
