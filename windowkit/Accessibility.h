// What a player who hears the game rather than sees it is given: the texts and figures a window
// draws on its surface as readable elements, announcements, and commands pressed through the
// accessibility interface that return before the window they open.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>

namespace velmora {

// A text a window draws on its surface, readable by an assistive technology: an element that
// shows nothing, lying over the place where the text is drawn. A figure also has its value on
// its own ("$1,037.20" of "Credits: $1,037.20"), whose change is told as a value change.
class SpokenText : public QWidget {
  Q_OBJECT
 public:
  explicit SpokenText(QWidget* parent, QAccessible::Role role = QAccessible::StaticText);
  // Tells a listening assistive technology when the text or the value has changed.
  void setText(const QString& text, const QString& value = QString());
  const QString& text() const { return text_; }
  const QString& value() const { return value_; }
  QAccessible::Role role() const { return role_; }

 private:
  QString text_;
  QString value_;
  QAccessible::Role role_;
};

// Tells a listening assistive technology `message` through `status`, an element of role
// StatusBar that keeps the last message as its text.
void Announce(SpokenText* status, const QString& message);

// Runs `command` on the next pass of the event loop, while `context` still exists. A command
// pressed through the accessibility interface must return to the caller before a modal window
// it opens runs its own event loop.
void RunAfterReturn(QObject* context, std::function<void()> command);

// The interfaces of the game's own elements, and of menu items whose press returns at once and
// runs the item's command afterwards. Installed once; every SpokenText installs it too.
void InstallAccessibleInterfaces();

// A menu item's or button's text as read out: without its mnemonic marks ("&Take" is "Take").
QString SpokenCaption(const QString& caption);

}  // namespace velmora
