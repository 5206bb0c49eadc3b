// The accessible interfaces of the game's spoken texts and of menu items whose press returns at
// once, and the announcements.
#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace velmora {

namespace {

// One object answers for three interfaces: the widget base gives role and state, and
// interface_cast hands out the text and value sides of the same object. The text and the value are
// read from the element at each call and never copied here, so a setText needs no update in this
// class.
class SpokenTextInterface : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleValueInterface {
 public:
  explicit SpokenTextInterface(SpokenText* element) : QAccessibleWidget(element, element->role()) {}

  // The element draws nothing, so its name has to come from its own text. Kinds other than Name
  // and Value go to the widget's usual properties.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return spoken()->text();
    if (t == QAccessible::Value) return spoken()->value();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast must name the exact base. Each base sits at its own address inside the object and
    // the caller turns the void pointer back into that interface, so a plain this would make it
    // call through the wrong table.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Only a figure has a value: a plain text is not a gauge.
    if (t == QAccessible::ValueInterface && !spoken()->value().isEmpty())
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface: the text read out, without a cursor or a selection.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The characters from startOffset up to but not including endOffset; a negative endOffset means
  // the end of the text. In "Credits: 50", 11 characters long, text(9, -1) gives "50", and
  // text(20, 30) is clamped to 11 and 11 and gives an empty text.
  QString text(int startOffset, int endOffset) const override {
    const QString& all = spoken()->text();
    const qsizetype size = all.size();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, size);
    // The lower bound is the clamped start, so a reversed range such as 5 to 4 comes out empty.
    // Its length would otherwise be -1, which mid() reads as "up to the end".
    const qsizetype end = endOffset < 0 ? size : std::clamp<qsizetype>(endOffset, start, size);
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(spoken()->text().size()); }
  // The element does not know where each character is drawn, so it gives no rectangle here and no
  // offset for a point below.
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The whole text is reported as one run without attributes, so a caller stepping from run to run
  // is done after the first.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }

  // QAccessibleValueInterface: the figure as a number ("1037.20" of "$1,037.20"), which the
  // accessibility bus carries as a number; the figure as shown is the Value text. It cannot
  // be set.
  QVariant currentValue() const override {
    QString number;
    for (const QChar c : spoken()->value())
      if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-')) number += c;
    // This is a QString inside the variant, not a double, so trailing zeros stay as shown.
    return number;
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return QVariant(); }
  QVariant minimumValue() const override { return QVariant(); }
  QVariant minimumStepSize() const override { return QVariant(); }

 private:
  // The cast needs no check, because the constructor accepts nothing but a SpokenText.
  SpokenText* spoken() const { return static_cast<SpokenText*>(widget()); }
};

// A menu item whose press runs its command after the call has returned: a command may open a
// modal window, whose event loop would otherwise hold the caller until the window closes.
class MenuCommandInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuCommandInterface(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  // Both pointers turn null when their object is deleted, which can happen while this interface is
  // still held. The methods rect, text, state and doAction therefore ask here before they use
  // them.
  bool isValid() const override { return menu_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QRect rect() const override {
    if (!isValid()) return QRect();
    // The item's place is given within the menu, but a caller expects screen coordinates: with the
    // menu's corner at (100, 50), an item at (0, 20) is reported at (100, 70).
    return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  void setText(QAccessible::Text, const QString&) override {}
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return QString();
    if (t == QAccessible::Name) return SpokenCaption(action_->text());
    if (t == QAccessible::Accelerator) {
      // A real shortcut comes before the caption's letter, as it works without opening the menu.
      if (!action_->shortcut().isEmpty())
        return action_->shortcut().toString(QKeySequence::NativeText);
      const QString caption = action_->text();
      // Finds the letter after the first single "&". In "Save && &Quit" the doubled mark is
      // stepped over as a pair and the result is "Q". The bound i + 1 ignores a mark at the very
      // end.
      for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return QString(caption[i + 1].toUpper());
        ++i;
      }
    }
    return QString();
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.invisible = !menu_->isVisible() || !action_->isVisible();
    // An open menu marks its current item as the active action; an action has no keyboard focus of
    // its own.
    s.focused = menu_->activeAction() == action_;
    s.disabled = !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !isValid() || !action_->isEnabled()) return;
    // The command captures this guarded copy and not the interface, which may be gone by the time
    // the command runs.
    QPointer<QAction> action = action_;
    RunAfterReturn(action_, [action] {
      // The state may have changed meanwhile (a spin locks the menus).
      if (action && action->isEnabled()) action->trigger();
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

// Of several menus holding the action the first is taken, and its geometry and visibility are the
// ones reported. Null means the action is in no menu.
QMenu* MenuOf(const QAction* action) {
  for (QObject* owner : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
  }
  return nullptr;
}

// Qt asks by class name, from the object's own class up through its bases, so a class derived from
// QAction also arrives here as "QAction". Returning null lets Qt go on looking for another
// interface.
QAccessibleInterface* GameInterfaceFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("velmora::SpokenText")) {
    if (auto* element = qobject_cast<SpokenText*>(object)) return new SpokenTextInterface(element);
    return nullptr;
  }
  if (className == QLatin1String("QAction")) {
    auto* action = qobject_cast<QAction*>(object);
    // Separators and items that open a submenu keep the toolkit's own interface.
    if (action == nullptr || action->isSeparator() || action->menu() != nullptr) return nullptr;
    if (QMenu* menu = MenuOf(action)) return new MenuCommandInterface(menu, action);
  }
  return nullptr;
}

void TellNameChanged(QObject* object) {
  QAccessibleEvent event(object, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

SpokenText::SpokenText(QWidget* parent, QAccessible::Role role) : QWidget(parent), role_(role) {
  InstallAccessibleInterfaces();
  // Nothing of it is drawn: the window's surface shows through, and it takes no paints.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setUpdatesEnabled(false);
}

// Both comparisons come before the assignments, and the events after them, because a listener
// reads the new text back through the interface. The fields are stored even when nobody listens,
// so a screen reader started later finds them current. Leaving out value clears the figure, and
// with it the value interface.
void SpokenText::setText(const QString& text, const QString& value) {
  const bool textChanged = text != text_;
  const bool valueChanged = value != value_;
  text_ = text;
  value_ = value;
  if (!QAccessible::isActive()) return;
  if (textChanged) TellNameChanged(this);
  if (valueChanged) {
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
  }
}

void Announce(SpokenText* status, const QString& message) {
  if (status == nullptr) return;
  // This must be read before setText, after which the two are equal. A new message has its name
  // change told by setText, a repeated one by the call below, so a listener gets one name change
  // either way.
  const bool same = status->text() == message;
  status->setText(message);
  if (!QAccessible::isActive()) return;
  // The same message again (two spins alike) is news again.
  if (same) TellNameChanged(status);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(status, message);
  QAccessible::updateAccessibility(&event);
#endif
}

void RunAfterReturn(QObject* context, std::function<void()> command) {
  QTimer::singleShot(0, context, std::move(command));
}

void InstallAccessibleInterfaces() {
  // The initialiser of a static local runs on the first call only; the later calls, one from each
  // new SpokenText, pass straight through.
  static const bool installed = [] {
    QAccessible::installFactory(GameInterfaceFactory);
    return true;
  }();
  static_cast<void>(installed);
}

QString SpokenCaption(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // A doubled mark stands for a real "&" and a single one is dropped: "Save && &Quit" becomes
      // "Save & Quit". A mark at the very end is dropped too.
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) spoken += caption[++i];
      continue;
    }
    spoken += caption[i];
  }
  return spoken;
}

}  // namespace velmora
