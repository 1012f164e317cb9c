/*
 * Builds a framed window with an animated landscape behind it. The phase picks the frame picture
 * and one of four builders, which fill m_layers; init then hangs those layers in a clipping node
 * centred on the frame. Layers are added in creation order, so the first one lies at the back.
 * Props are children of a layer and use that layer's coordinates. Movement comes from endless
 * actions set up here, so no per-frame code in this class moves anything.
 */
#include "game/elements/decor/BigWindow.h"

#include "core/view/nodes/NullVisualNodeMediator.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/scenes/nodes/KivoNode1Mediator.h"

#include <cmath>
#include <string>

namespace {

using Zavediduver::EasyRandom;

Scena::Vec2 HalfOf(const Scena::Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// A prop added to its parent with its lower-left corner at `corner`.
Scena::Sprite* AddProp(Scena::Node* parent, const std::string& frame, const Scena::Vec2& corner) {
    Scena::Sprite* prop = Scena::Sprite::createWithSpriteFrameName(frame);
    // A missing frame gives a plain sprite instead of null, so callers may position the prop and
    // run actions on it without a check.
    if (prop == nullptr) {
        prop = Scena::Sprite::create();
    }
    parent->addChild(prop);
    prop->setPosition(corner + HalfOf(prop));
    return prop;
}

// Both centred in the window: the layer's lower-left corner lands at `corner` of the base's.
void PlaceAtCorner(Scena::Node* layer, const Scena::Node* base, const Scena::Vec2& corner) {
    // The base's centre is the origin here, so its lower-left corner is at -HalfOf(base). With a
    // 1000x600 base, a 200x100 layer and corner (50, 40), x is 50 - 500 + 100 = -350, which puts
    // the layer's left edge at -450, 50 in from the base's edge at -500.
    layer->setPosition(corner - HalfOf(base) + HalfOf(layer));
}

void Forever(Scena::Node* node, std::vector<Scena::FiniteTimeAction*> steps) {
    node->runAction(Scena::RepeatForever::create(Scena::Sequence::create(steps)));
}

// To `end` over the time, back to where it started, then the pause; without end.
void Shuttle(Scena::Node* node, const Scena::Vec2& end, float seconds, float pause) {
    // The return point is read now, not when the action runs, so the node must already stand at
    // its starting place when this is called.
    Forever(node, {Scena::MoveTo::create(seconds, end), Scena::Place::create(node->getPosition()),
                   Scena::DelayTime::create(pause)});
}

Scena::Action* CreateFloatAnim() {
    // One height is drawn per call and used both ways, so each ten-second round ends where it
    // began and the node does not creep over time.
    const float a = EasyRandom::RandFloat(40, 60);
    return Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveBy::create(5.0f, Scena::Vec2(0, a)), 1.5f),
         Scena::EaseOut::create(Scena::MoveBy::create(5.0f, Scena::Vec2(0, -a)), 1.5f)}));
}

float Width(const Scena::Node* node) {
    return node->getContentSize().width;
}

} // namespace

BigWindow* BigWindow::create(int phase) {
    return Scena::createObject<BigWindow>(phase);
}

// Defined here because the unique_ptr needs the complete KivoNode1Mediator, which the header only
// forward-declares.
BigWindow::~BigWindow() = default;

Zaro::SpriteMediator* BigWindow::GetMediator() const {
    return m_mediator.get();
}

bool BigWindow::init(int phase) {
    if (!Sprite::init()) {
        return false;
    }
    m_phase = phase;
    m_mediator =
        std::make_unique<KivoNode1Mediator>(this, &Zaro::NullVisualNodeMediator::Instance());
    CreatePhaseObjects();
    // Size, mask and children all depend on the frame, so a missing frame picture fails init
    // before they are touched.
    if (m_frame == nullptr) {
        return false;
    }
    const Scena::Size size = m_frame->getContentSize();
    m_frame->setPosition(size.width / 2, size.height / 2);
    Scena::Node* mask = CreateMask();
    // The mask's origin sits at the window's centre. Both the stencil outline and the layer
    // positions are measured from there, and a layer that is never placed stays centred.
    mask->setPosition(size.width / 2, size.height / 2);
    for (Scena::Sprite* layer : m_layers) {
        mask->addChild(layer);
    }
    setContentSize(size);
    addChild(mask);
    // Added after the mask so that the frame is drawn over the edges of the landscape.
    addChild(m_frame);
    scheduleUpdate();
    return true;
}

// The layer has no parent yet; init attaches it to the mask later. The order of calls is therefore
// the drawing order. As in AddProp, a missing frame gives a plain sprite.
Scena::Sprite* BigWindow::AddLayer(const char* frame) {
    Scena::Sprite* layer = Scena::Sprite::createWithSpriteFrameName(frame);
    if (layer == nullptr) {
        layer = Scena::Sprite::create();
    }
    m_layers.push_back(layer);
    return layer;
}

void BigWindow::CreatePhaseObjects() {
    static const char* const kFrames[] = {"big_window.png", "p2_big_window.png",
                                          "p3_big_window.png", "p4_big_window.png"};
    // Phase 3 gives index 2 and the p3 picture, while 0 or 7 gives index 0. CreateMask switches on
    // m_phase itself, so its default branch has to match this fallback.
    const int index = m_phase >= 2 && m_phase <= 4 ? m_phase - 1 : 0;
    m_frame = Scena::Sprite::createWithSpriteFrameName(kFrames[index]);
    if (m_frame == nullptr) {
        return;
    }
    switch (index) {
    case 1:
        CreateP2Objects();
        break;
    case 2:
        CreateP3Objects();
        break;
    case 3:
        CreateP4Objects();
        break;
    default:
        CreateP1Objects();
        break;
    }
}

// Returns a clipping node whose outline is relative to the frame's centre. Only the size of the
// bounding box is used, so the frame's position does not matter. In phase 2 a 600x400 frame gives
// x from 55 - 300 = -245 to 300 - 65 = 235, and y from -180 to 160.
Scena::Node* BigWindow::CreateMask() {
    const Scena::Rect box = m_frame->getBoundingBox();
    const float w = box.size.width;
    const float h = box.size.height;
    const Scena::Vec2 centre(w / 2, h / 2);
    std::vector<Scena::Vec2> outline;
    switch (m_phase) {
    case 2:
        outline = {{55 - w / 2, 20 - h / 2},
                   {w / 2 - 65, 20 - h / 2},
                   {w / 2 - 65, h / 2 - 40},
                   {55 - w / 2, h / 2 - 40}};
        break;
    case 3:
        // These points are measured from the frame's lower-left corner, hence the shift by the
        // centre. Unlike the margins of the other phases they do not follow the frame's size, so a
        // picture with other dimensions needs new points. The same holds for phase 4.
        for (const Scena::Vec2 point :
             {Scena::Vec2(26, 263), Scena::Vec2(26, 114), Scena::Vec2(153, 18),
              Scena::Vec2(1086, 18), Scena::Vec2(1186, 114), Scena::Vec2(1186, 263)}) {
            outline.push_back(point - centre);
        }
        break;
    case 4:
        for (const Scena::Vec2 point :
             {Scena::Vec2(273.608f, 19.543f), Scena::Vec2(241.419f, 282.805f),
              Scena::Vec2(1376.084f, 281.656f), Scena::Vec2(1353.091f, 22.992f)}) {
            outline.push_back(point - centre);
        }
        break;
    default:
        outline = {{20 - w / 2, 20 - h / 2},
                   {w / 2 - 40, 20 - h / 2},
                   {w / 2 - 40, h / 2 - 40},
                   {20 - w / 2, h / 2 - 40}};
        break;
    }
    Scena::DrawNode* stencil = Scena::DrawNode::create(2.0f);
    // The polygon only marks where the layers may show, so it needs an opaque fill but no border.
    stencil->drawPolygon(outline, {0, 0, 0, 1}, 0.0f, {0, 0, 0, 1});
    return Scena::ClippingNode::create(stencil);
}

void BigWindow::CreateP1Objects() {
    Scena::Sprite* base = AddLayer("p1_winbg_layer_0.png");
    Scena::Sprite* right = AddLayer("p1_winbg_hump_right.png");
    Scena::Sprite* left = AddLayer("p1_winbg_hump_left.png");
    Scena::Sprite* grass = AddLayer("p1_winbg_grass.png");
    PlaceAtCorner(right, base, {579.32f, 154.922f});
    PlaceAtCorner(left, base, {-56.0f, 124.317f});
    PlaceAtCorner(grass, base, {120.553f, 65.701f});

    Scena::Sprite* horse = AddProp(right, "p1_winbg_horse.png", {421.149f, 254.378f});
    // Moving the anchor to the bottom middle makes the horse rock about its base. The position
    // stays as it was, so the picture rises by half its height.
    horse->setAnchorPoint({0.5f, 0.0f});
    horse->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::RotateTo::create(0.3f, 20.0f), 2.0f),
         Scena::EaseOut::create(Scena::RotateTo::create(0.3f, -20.0f), 2.0f)})));

    // All three points are lower-left corners in the hump's coordinates. AddProp converts the
    // start, but MoveTo takes centres, so half the car's size is added to the other two.
    struct CarRoute {
        Scena::Sprite* hump;
        Scena::Vec2 start, up, down;
    };
    for (const CarRoute& route :
         {CarRoute{left, {110.477f, -116.76f}, {615.189f, 340.483f}, {665.139f, 201.432f}},
          CarRoute{right, {138.483f, -112.05f}, {602.967f, 274.854f}, {622.321f, 131.878f}}}) {
        Scena::Sprite* car = AddProp(route.hump, "p1_winbg_car.png", route.start);
        const Scena::Vec2 half = HalfOf(car);
        // Drawn once per car, so a car repeats the same timing each round while the two cars
        // differ from each other.
        const float climb = EasyRandom::RandFloat(1, 2);
        const float pause = EasyRandom::RandFloat(2, 4);
        // In front of the hump on the way up, behind it on the way down.
        Forever(car, {Scena::CallFunc::create([car] { car->setLocalZOrder(1); }),
                      Scena::MoveTo::create(climb, route.up + half),
                      Scena::CallFunc::create([car] { car->setLocalZOrder(-1); }),
                      Scena::MoveTo::create(0.3f, route.down + half),
                      Scena::Place::create(car->getPosition()), Scena::DelayTime::create(pause)});
    }
}

void BigWindow::CreateP2Objects() {
    Scena::Sprite* first = AddLayer("p2_winbg_layer_0.png");
    Scena::Sprite* second = AddLayer("p2_winbg_layer_3.png");
    const float w0 = Width(first);
    const auto pickLayer = [&] { return EasyRandom::RandInt(0, 1) == 1 ? second : first; };
    for (int i = 0; i < 5; ++i) {
        // Each cloud gets its own 280-wide band, which spreads them out: the first starts at x 100
        // to 380, the last at 1220 to 1500.
        const Scena::Vec2 start(static_cast<float>(100 + 280 * i + EasyRandom::RandInt(0, 280)),
                                static_cast<float>(330 + EasyRandom::RandInt(0, 180)));
        Scena::Sprite* cloud =
            AddProp(pickLayer(), "p2_winbg_cloud_" + std::to_string(i) + ".png", {0, 0});
        cloud->setPosition(start);
        // The speed grows with the layer's width. With w0 = 1000 the base is 20, and a random 5
        // makes v 25. A cloud at x = 300 then takes 12 s to reach -200, is put at 1200 and takes
        // 48 s to cross to -200. In later rounds the first step starts from -200 and carries it
        // further left until Place brings it back.
        const float v = EasyRandom::RandFloat(0, 9) + (w0 + 200) / 60;
        cloud->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
            {Scena::MoveBy::create(start.x / v, Scena::Vec2(-(start.x + 200), 0)),
             Scena::Place::create({w0 + 200, start.y}),
             Scena::MoveBy::create((w0 + 200) / v, Scena::Vec2(-(w0 + 400), 0))})));
    }
    Scena::Sprite* bill0 = AddProp(second, "p2_winbg_bill_0.png", {0, 0});
    Scena::Sprite* bill1 = AddProp(second, "p2_winbg_bill_1.png", {0, 0});
    Scena::Sprite* logo = AddProp(second, "p2_winbg_logo.png", {0, 0});
    bill0->setPosition(572, 370);
    bill1->setPosition(750, 210);
    logo->setPosition(365, 340);
    // The window runs this sequence itself to stagger the three starts by up to a second each, so
    // the props do not bob in step. Each float height is drawn when its callback fires, not during
    // init.
    runAction(Scena::Sequence::create(
        {Scena::CallFunc::create([bill0] { bill0->runAction(CreateFloatAnim()); }),
         Scena::DelayTime::create(EasyRandom::RandFloat(0, 1)),
         Scena::CallFunc::create([bill1] { bill1->runAction(CreateFloatAnim()); }),
         Scena::DelayTime::create(EasyRandom::RandFloat(0, 1)),
         Scena::CallFunc::create([logo] { logo->runAction(CreateFloatAnim()); })}));
    for (int i = 0; i < 2; ++i) {
        const Scena::Vec2 start(static_cast<float>(100 + 280 * i + EasyRandom::RandInt(0, 280)),
                                static_cast<float>(230 + EasyRandom::RandInt(0, 180)));
        Scena::Sprite* ufo =
            AddProp(pickLayer(), "p2_winbg_ufo_" + std::to_string(i) + ".png", {0, 0});
        ufo->setPosition(start);
        // Far faster than the clouds: with w0 = 1000, v is at least 300, so the 1200 / v crossing
        // takes no more than 4 s. The pause before it is fixed per ufo.
        const float v = EasyRandom::RandFloat(0, 9) + (w0 + 200) * 0.25f;
        ufo->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
            {Scena::MoveBy::create(start.x / v, Scena::Vec2(-(start.x + 200), 0)),
             Scena::Place::create({w0 + 200, start.y}),
             Scena::DelayTime::create(EasyRandom::RandFloat(2, 5)),
             Scena::MoveBy::create((w0 + 200) / v, Scena::Vec2(-(w0 + 400), 0))})));
    }
}

void BigWindow::CreateP3Objects() {
    Scena::Sprite* first = AddLayer("p3_winbg_layer_0.png");
    Scena::Sprite* clouds = AddLayer("p3_winbg_cloud_layer.png");
    PlaceAtCorner(clouds, first, {174.866f, 151.971f});
    const float wc = Width(clouds);
    const float w0 = Width(first);

    AddProp(first, "p3_winbg_moon.png", {157.845f + EasyRandom::RandFloat(-100, 100), 547.841f});
    std::vector<Scena::Sprite*> towers;
    float cursor = 56.191f;
    for (int k = 0; k < 5; ++k) {
        towers.push_back(AddProp(clouds, "p3_winbg_tower_" + std::to_string(k) + ".png",
                                 {cursor, EasyRandom::RandFloat(30, 60) - 196.61f}));
        // Towers stand a quarter of the layer apart, less up to 50. With wc = 1200 the step is 250
        // to 300.
        cursor += wc / 4 + EasyRandom::RandFloat(-50, 0);
    }
    cursor = -144.73f;
    for (int k = 0; k < 9; ++k) {
        Scena::Sprite* cloud =
            AddProp(clouds, "p3_winbg_cloud_" + std::to_string(k) + ".png", {cursor, -44.638f});
        // The step is 20 to 40 shorter than the cloud, so neighbours overlap and the bank has no
        // gaps at the start.
        cursor += Width(cloud) + EasyRandom::RandFloat(-40, -20);
        const Scena::Vec2 start = cloud->getPosition();
        // Leaves on the left, re-enters on the right and ends exactly at its start, so the loop
        // has no jump in view. For a start between the two ends a round takes 1313.07 / 50, about
        // 26.3 s, wherever the cloud began, which keeps the spacing of the bank.
        Forever(cloud, {Scena::MoveTo::create(std::fabs(-144.73f - start.x) / 50,
                                              Scena::Vec2(-144.73f, start.y)),
                        Scena::Place::create({1168.34f, start.y}),
                        Scena::MoveTo::create(std::fabs(start.x - 1168.34f) / 50, start)});
    }
    const char* const animals[] = {"p3_winbg_cloud_cat.png", "p3_winbg_cloud_dog.png",
                                   "p3_winbg_cloud_fish.png"};
    for (int k = 0; k < 3; ++k) {
        Scena::Sprite* animal = AddProp(first, animals[k], {0, 0});
        const Scena::Vec2 start(400.0f * static_cast<float>(k),
                                400 + EasyRandom::RandFloat(20, 60) +
                                    animal->getContentSize().height / 2);
        animal->setPosition(start);
        // One speed serves both legs. At v = 20 the third animal, starting at 800, needs 40 s to
        // reach the left edge; the first starts there, so its first leg takes no time.
        const float v = EasyRandom::RandFloat(10, 30);
        Forever(animal, {Scena::MoveTo::create(std::fabs(start.x) / v, Scena::Vec2(0, start.y)),
                         Scena::Place::create({w0, start.y}),
                         Scena::DelayTime::create(EasyRandom::RandFloat(1, 4)),
                         Scena::MoveTo::create(std::fabs(start.x - w0) / v, start)});
    }
    // The bounds are inclusive and must match the five towers made above.
    Scena::Sprite* tower = towers[static_cast<std::size_t>(EasyRandom::RandInt(0, 4))];
    Scena::Sprite* eagle = AddProp(tower, "p3_winbg_eagle.png", {0, 0});
    // The eagle is a child of the tower, 15 right of its middle, with its lower edge 20 below the
    // tower's top so that it seems to perch.
    eagle->setPosition(Width(tower) / 2 + 15,
                       eagle->getContentSize().height / 2 + tower->getContentSize().height - 20);

    Scena::Sprite* balloon = AddProp(first, "p3_winbg_balloon.png", {417.681f, -82.826f});
    Shuttle(balloon, {0, balloon->getPositionY()}, EasyRandom::RandFloat(5, 10),
            EasyRandom::RandFloat(5, 10.09f));
    Scena::Sprite* heli =
        AddProp(first, "p3_winbg_heli.png", {1392.16f, 435.087f + EasyRandom::RandFloat(-30, 30)});
    Shuttle(heli, {0, heli->getPositionY()}, EasyRandom::RandFloat(2, 4),
            EasyRandom::RandFloat(5, 10));
    AddProp(first, "p3_winbg_sc.png", {662.881f, 275.187f})->runAction(CreateFloatAnim());
    Scena::Sprite* plane = AddProp(first, "p3_winbg_plane.png", {-79.288f, 249.86f});
    Shuttle(plane, {0, plane->getPositionY()}, EasyRandom::RandFloat(3, 6),
            EasyRandom::RandFloat(7, 14));
}

void BigWindow::CreateP4Objects() {
    Scena::Sprite* first = AddLayer("p4_winbg_layer_0.png");
    Scena::Sprite* earth = AddLayer("p4_winbg_earth.png");
    PlaceAtCorner(earth, first, {34.15f, 8.94f});
    const float w0 = Width(first);
    const float we = Width(earth);
    AddProp(first, "p4_winbg_moon.png", {973.732f, 351 + EasyRandom::RandFloat(-10, 30)});
    AddProp(first, "p4_winbg_band_2.png", {993.732f, 207 + EasyRandom::RandFloat(-10, 30)});
    AddProp(first, "p4_winbg_band_0.png", {3.732f, 218 + EasyRandom::RandFloat(-10, 30)});
    const char* const flyers[] = {"p4_winbg_sat_0.png", "p4_winbg_sat_1.png", "p4_winbg_sat_2.png",
                                  "p4_winbg_ufo_0.png", "p4_winbg_ufo_1.png"};
    for (int k = 0; k < 5; ++k) {
        // Rows are 80 apart with at most 50 added, so the centres of two flyers are at least 30
        // apart in height.
        const float y = 300 + 80.0f * static_cast<float>(k) + EasyRandom::RandFloat(0, 50);
        const bool leftToRight = EasyRandom::RandInt(0, 1) == 1;
        // Those flying right belong to the earth layer, the others to the layer behind it. Start
        // and end therefore use the width of the matching parent, we or w0.
        Scena::Sprite* flyer = AddProp(leftToRight ? earth : first, flyers[k], {0, 0});
        flyer->setPosition(leftToRight ? Scena::Vec2(-100, y) : Scena::Vec2(w0, y));
        Shuttle(flyer, leftToRight ? Scena::Vec2(we + 100, y) : Scena::Vec2(0, y),
                EasyRandom::RandFloat(3, 10), EasyRandom::RandFloat(3, 10));
    }
    Scena::Sprite* galaxy = AddProp(first, "p4_winbg_galaxy.png", {240.73f, 456.738f});
    galaxy->runAction(Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::ScaleTo::create(1.0f, 1.1f), Scena::ScaleTo::create(1.0f, 1.0f)})));
    Scena::Sprite* car = AddProp(earth, "p4_winbg__car.png", {0, 0});
    car->setPosition(we, 500 + EasyRandom::RandFloat(-50, 50));
    Shuttle(car, {0, car->getPositionY()}, EasyRandom::RandFloat(10, 20),
            EasyRandom::RandFloat(5, 10));
    // Runs alongside the shuttle, since one action changes the position and the other the
    // rotation. A full 360 per round makes the repeat seamless.
    car->runAction(Scena::RepeatForever::create(
        Scena::RotateBy::create(EasyRandom::RandFloat(10, 30), 360.0f)));
}
