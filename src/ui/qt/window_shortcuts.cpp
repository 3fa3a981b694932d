/*
 * Binds each key to one QShortcut on the window and turns its activation into an event sent
 * through the relay, either as a menu choice or as a hotkey. Menu shortcuts are bound at
 * construction, and addHotkey adds to the same map, so a key shared with a menu item keeps a
 * single shortcut.
 */
#include "ui/qt/window_shortcuts.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include "ui/qt/menu_set.h"

namespace kalamo {

WindowShortcuts::WindowShortcuts(QWidget& window, MenuSet& menus, std::string windowName,
                                 std::string hotkeyReceiver, const EventRelay& relay)
    : QObject(&window),
      window_(window),
      menus_(menus),
      windowName_(std::move(windowName)),
      hotkeyReceiver_(std::move(hotkeyReceiver)),
      relay_(relay) {
    for (const auto& [key, item] : menus_.shortcuts()) bind(key).menuItem = item;
}

WindowShortcuts::Binding& WindowShortcuts::bind(const QKeySequence& key) {
    // operator[] makes an empty binding the first time a key is asked for, so repeated binds of
    // one key share one QShortcut.
    Binding& binding = bindings_[key];
    if (!binding.shortcut) {
        binding.shortcut = new QShortcut(key, &window_);
        binding.shortcut->setContext(Qt::WindowShortcut);
        connect(binding.shortcut, &QShortcut::activated, this,
                [this, key] { activate(bindings_.at(key)); });
    }
    return binding;
}

void WindowShortcuts::addHotkey(const QKeySequence& key, int id) {
    bind(key).hotkeyId = id;
}

// A shortcut runs its item's command whatever the state of the item or its submenu: the
// commands test the writing state themselves, and a greyed "编辑" must not silence F5.
void WindowShortcuts::activate(const Binding& binding) const {
    if (!binding.menuItem.empty()) {
        relay_.send(UiEvent(windowName_, binding.menuItem, EventKind::MenuChosen));
        return;
    }
    // A hotkey id of 0 means none, so a binding with neither a menu item nor an id sends nothing.
    if (binding.hotkeyId) {
        UiEvent e(windowName_, hotkeyReceiver_, EventKind::Hotkey);
        e.hotkeyId = binding.hotkeyId;
        relay_.send(e);
    }
}

bool WindowShortcuts::takes(const QKeyEvent& event) const {
    const QKeySequence pressed(event.keyCombination());
    return bindings_.count(pressed) > 0;
}

}  // namespace kalamo
