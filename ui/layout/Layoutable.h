#pragma once

// Something that places and scales its children for the current design size. Screens, panels
// and HUDs register with RLM when they are initialised and remove themselves before they go;
// the registry does not own them.
class Layoutable {
public:
    virtual ~Layoutable() = default;
    virtual void Layout() = 0;
};
