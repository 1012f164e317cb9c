#pragma once

#include "core/elements/triggers/ActionEventTrigger.h"
#include "core/elements/triggers/EffectEventTrigger.h"
#include "core/units/EffectResult.h"

#include <vector>

namespace Zaro::Testing {

// Stands in for the bindable trigger while none is built: keeps what the triggers report.
class RecordingEffectTrigger : public EffectEventTrigger {
public:
    struct Report {
        EffectID id;
        bool applied;
        InteractiveMapElement* element;
    };

    void Update(EffectResult* result, InteractiveMapElement* element) override {
        reports.push_back(Report{result->id, result->applied, element});
    }

    std::vector<Report> reports;
};

class RecordingActionTrigger : public ActionEventTrigger {
public:
    void Update(ActionData* action) override { actions.push_back(action); }

    std::vector<ActionData*> actions;
};

} // namespace Zaro::Testing
