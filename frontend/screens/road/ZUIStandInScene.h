#pragma once

#include "engine/base/Color.h"
#include "engine/scenes/Scene.h"
#include "ui/layout/Layoutable.h"

#include <functional>
#include <string>

class ZUIStandInPanel;

// A whole scene of the road that is not built yet (the level selects, the credits): a
// background of the screen's colour and a stand-in panel at the asset scale, centred, whose
// back button runs the scene's way back. Main thread only.
class ZUIStandInScene : public Scena::Scene, public Layoutable {
public:
    static ZUIStandInScene* create(const std::string& name, const Scena::Color3B& background,
                                   std::function<void()> back);
    // The scenes of the road that stand in so far, each with the back of its road-table row:
    // the story level select and the shared-session one back to the story panel from the
    // bottom (0.4 s), the credits back to the main menu from the bottom (0.35 s).
    static ZUIStandInScene* CreateLevelSelect();
    static ZUIStandInScene* CreateSessionedLevelSelect();
    ~ZUIStandInScene() override;
    using Scena::Scene::init;
    bool init(const std::string& name, const Scena::Color3B& background,
              std::function<void()> back);
    const char* getTypeName() const override { return "ZUIStandInScene"; }
    void onExit() override;
    void Layout() override;

    ZUIStandInPanel* GetPanel() const { return m_panel; }

private:
    Scena::LayerColor* m_background = nullptr;
    ZUIStandInPanel* m_panel = nullptr;
};
