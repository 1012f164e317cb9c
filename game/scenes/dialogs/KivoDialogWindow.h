#pragma once

#include "core/view/dialogs/DialogWindow.h"
#include "core/view/nodes/NullVisualNodeMediator.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class DialogWindowImpl;
class KivoNode1Mediator;

// The sprite that hosts a level's dialogue window: it owns the window and the mediator the
// core moves it through, and hands its per-frame update to the window.
class KivoDialogWindow : public Scena::Sprite {
public:
    // Neither is owned; both outlive the host.
    static KivoDialogWindow* create(const Zaro::DialogWindow::Dialogs& entries,
                                    Zaro::DialogTracker& tracker);
    KivoDialogWindow();
    ~KivoDialogWindow() override;
    using Scena::Sprite::init;
    bool init(const Zaro::DialogWindow::Dialogs& entries, Zaro::DialogTracker& tracker);
    const char* getTypeName() const override { return "KivoDialogWindow"; }
    void update(float seconds) override;

    KivoNode1Mediator* GetMediator() const { return m_mediator.get(); }
    DialogWindowImpl* GetDialgWindow() const { return m_window.get(); }

private:
    std::unique_ptr<DialogWindowImpl> m_window;
    Zaro::NullVisualNodeMediator m_visual;
    std::unique_ptr<KivoNode1Mediator> m_mediator;
};
