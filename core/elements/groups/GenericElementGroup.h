#pragma once

#include "core/elements/groups/InteractiveElementGroup.h"
#include "core/elements/states/InteractiveMapElementState.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Zaro {

// A group over members of one element class. Enabling, disabling and resetting reach every
// member; showing and hiding reach them all at once or, when sequenced, one member every
// interval seconds. The members are owned elsewhere and outlive the group.
template <typename Member> class GenericElementGroup : public InteractiveElementGroup {
public:
    using Members = std::vector<Member*>;

    GenericElementGroup(MapElement* record, Members members, float interval)
        : InteractiveElementGroup(record), m_members(std::move(members)), m_interval(interval) {}

    void Enable() override {
        for (Member* member : m_members) {
            member->Enable();
        }
        m_enabled = true;
    }
    void Disable() override {
        for (Member* member : m_members) {
            member->Disable();
        }
        m_enabled = false;
    }
    bool IsEnabled() const override { return m_enabled; }
    bool ShouldInteract(const GeometryLib::Point& /*grid*/, SteerableUnit* /*unit*/) override {
        return false;
    }
    void Reset() override {
        for (Member* member : m_members) {
            member->Reset();
        }
    }
    using InteractiveElementGroup::GetState;
    InteractiveMapElementState* GetState() override { return &m_state; }
    // The group's own flags only; the members receive their own states.
    void SetState(InteractiveMapElementState* state) override {
        if (state != nullptr) {
            m_state.hidden = state->hidden;
            m_state.visualState = state->visualState;
        }
    }
    void Show() override { StartShowing(false); }
    void Hide() override { StartShowing(true); }
    void Update(float seconds) override { StepSequence(seconds); }
    void TurnOnSequencedVisualState() override { m_sequenced = true; }
    // A running sequence stays where it is: Update no longer advances it.
    void TurnOfSequencedVisualState() override { m_sequenced = false; }

    const Members& GetMembers() const { return m_members; }
    bool IsSequenced() const { return m_sequenced; }
    bool IsSequenceRunning() const { return m_running; }
    float GetSequenceElapsed() const { return m_elapsed; }

protected:
    // One step of a running show or hide sequence. A long step carries its left-over time
    // from member to member, so it may reach several.
    void StepSequence(float seconds) {
        if (!m_sequenced) {
            return;
        }
        float left = seconds;
        while (m_running) {
            m_elapsed += left;
            if (m_elapsed < m_interval) {
                return;
            }
            ++m_index;
            if (m_index >= m_members.size()) {
                m_running = false;
                m_elapsed = 0;
                return;
            }
            ShowMember(m_members[m_index]);
            left = m_elapsed - m_interval;
            m_elapsed = 0;
        }
    }

private:
    void StartShowing(bool hiding) {
        m_hiding = hiding;
        if (m_sequenced) {
            if (!m_members.empty()) {
                m_running = true;
                m_index = 0;
                m_elapsed = 0;
                ShowMember(m_members.front());
            }
        } else {
            for (Member* member : m_members) {
                ShowMember(member);
            }
        }
        m_state.hidden = hiding ? 1 : 0;
    }

    void ShowMember(Member* member) {
        if (m_hiding) {
            member->Hide();
        } else {
            member->Show();
        }
    }

    Members m_members;
    bool m_enabled = false;
    InteractiveMapElementState m_state;
    bool m_sequenced = false;
    bool m_running = false;
    // The member last shown or hidden by the running sequence.
    std::size_t m_index = 0;
    // Seconds since that member.
    float m_elapsed = 0;
    // Seconds between two members of a sequence.
    float m_interval;
    bool m_hiding = false;
};

// A group that also advances its members every step while it is enabled; its members are
// advanced by nothing else.
template <typename Member> class GenericUpdatableElementGroup : public GenericElementGroup<Member> {
public:
    using GenericElementGroup<Member>::GenericElementGroup;

    void Update(float seconds) override {
        this->StepSequence(seconds);
        if (this->IsEnabled()) {
            for (Member* member : this->GetMembers()) {
                member->Update(seconds);
            }
        }
    }
};

} // namespace Zaro
