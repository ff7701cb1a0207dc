#pragma once

#include <bitset>
#include <string_view>

#include "scene/content.h"
#include "scene/symbol_clue.h"

namespace pelloran {

class Mainclass;

/// One play of a level: its flags, its items and what can be done with them. Its clip's frames are
/// the views; a subclass says how the player gets from one to another.
class Scene : public Attachment {
public:
    Scene(Clip& clip, Mainclass& shell, Content content);

    Clip& clip() const { return clip_; }
    Mainclass& shell() const { return shell_; }
    Strip& strip() { return strip_; }
    const Strip& strip() const { return strip_; }
    CloseUps& closeUps() { return closeUps_; }
    const CloseUps& closeUps() const { return closeUps_; }
    const Content& content() const { return content_; }
    SymbolClue& clue() { return clue_; }
    const SymbolClue& clue() const { return clue_; }

    bool isSet(FlagId flag) const { return flags_[flag]; }
    void set(FlagId flag) { flags_.set(flag); }

    std::string_view view() const { return clip_.label(); }
    void goTo(std::string_view view);

    /// Lets a press on `object` pick up the item whose number ends its name.
    void armPickUp(Clip& object);
    /// Lets a press on `target` use the selected item on it.
    void armTarget(Clip& target);
    void pickUp(int item);
    void release(int item);
    /// The selected item; 0 for none.
    int selected() const { return selected_; }
    /// For the close-ups.
    virtual void panelClosed() { deselect(); }

    void setBlocked(bool blocked) { clip_["stop_mc"].setVisible(blocked); }
    /// Only the first call counts.
    void complete(Duration delay);
    /// What one touch may bring next: the panels of the items at hand, and what a subclass adds.
    virtual std::vector<Prospect> prospects() const;

protected:
    /// Runs before any clip of the next view is built.
    virtual void leaveViewFor(std::string_view next) = 0;
    /// Runs after the first steps of the view's props.
    virtual void enterView() = 0;
    /// Runs when an item is pressed in the strip.
    virtual void select(int item);
    /// No target takes the selected item any more, though the strip still marks it.
    void dropSelection() { selected_ = 0; }
    /// Clears every flag, and forgets every item that was taken.
    void forgetProgress();

private:
    void bind(Clip& built);
    void hideIfTaken(Clip& clip) const;
    void deselect();
    void useOn(Clip& target);
    /// Lets the containers that hear one reading after each showing of this view hear one.
    void listenAgain();
    void shake(double sideways);

    Clip& clip_;
    Mainclass& shell_;
    Content content_;
    std::bitset<256> flags_;
    Strip strip_;
    CloseUps closeUps_;
    SymbolClue clue_;
    std::vector<bool> hearing_;  // for each shaken container
    int selected_ = 0;
    bool completed_ = false;
};

}  // namespace pelloran
