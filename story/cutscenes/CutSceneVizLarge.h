#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

// The large Viz on her hoverboard, whose one face sprite takes the look asked for. Corner
// points are in her own picture, origin at its bottom-left corner. Main thread only.
class CutSceneVizLarge : public Scena::Sprite {
public:
    static CutSceneVizLarge* create();
    bool init() override;
    const char* getTypeName() const override { return "CutSceneVizLarge"; }

    // `picture` includes its folder.
    void CreateFace(const std::string& picture, const Scena::Vec2& corner, int z);
    void SetFaceConcerned();
    void SetFaceConfused();
    void SetFaceHappy();
    void SetFaceSpeaking();
    void SetFaceHappyLookingRight();

    // Null until the first face is chosen.
    Scena::Sprite* GetFace() const { return m_face; }
    Scena::Sprite* GetHoverboard() const { return m_hoverboard; }

private:
    Scena::Sprite* m_face = nullptr;
    Scena::Sprite* m_hoverboard = nullptr;
};
