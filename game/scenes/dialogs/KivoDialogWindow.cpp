#include "game/scenes/dialogs/KivoDialogWindow.h"

#include "game/scenes/dialogs/DialogWindowImpl.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

KivoDialogWindow* KivoDialogWindow::create(const Zaro::DialogWindow::Dialogs& entries,
                                           Zaro::DialogTracker& tracker) {
    return Scena::createObject<KivoDialogWindow>(entries, tracker);
}

KivoDialogWindow::KivoDialogWindow() = default;

KivoDialogWindow::~KivoDialogWindow() {
    // The window points at the mediator, so the mediator goes first and the window never
    // outlives what it was built over by more than this destructor.
    m_mediator.reset();
    m_window.reset();
}

bool KivoDialogWindow::init(const Zaro::DialogWindow::Dialogs& entries,
                            Zaro::DialogTracker& tracker) {
    if (!Sprite::init()) {
        return false;
    }
    m_mediator = std::make_unique<KivoNode1Mediator>(this, &m_visual);
    m_window = std::make_unique<DialogWindowImpl>(*m_mediator, entries, tracker);
    m_window->SetMaxLines(4);
    m_window->Init();
    return true;
}

void KivoDialogWindow::update(float seconds) {
    (void)seconds;
    m_window->Update();
}
