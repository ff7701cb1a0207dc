#pragma once

#include "device/adverts.h"
#include "device/device.h"
#include "device/device_events.h"
#include "drawing/library.h"
#include "nature/random_number.h"
#include "shell/advert_rules.h"
#include "shell/carousel.h"
#include "shell/level_class.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/progress.h"
#include "stage/clip.h"

namespace pelloran {

/// The shell: a timeline of screens, and the owner of everything that outlives a level.
class Mainclass : public Attachment, public DeviceEvents {
public:
    /// What one run of the game is made of.
    struct Setup {
        Device device;
        Settings settings;
        Library library;
        LevelClasses levels;
        RandomSource random;
    };

    Mainclass(Clip& clip, Setup setup, Adverts& adverts);

    const Clip& clip() const { return clip_; }
    const Setup& setup() const { return setup_; }
    /// The level chosen last.
    int lev() const { return lev_; }
    const Progress& progress() const { return progress_; }
    /// The built-in scene on the playing screen, if there is one.
    Clip* bgClip() const;

    // From the device.

    void backKey() override;
    void onActivate() override;
    void onDeactivate() override;

    // For the level being played.

    /// Has no effect while the clock runs, or once the level is completed.
    void startClock();
    /// One second of the clock.
    void timerFunc() { progress_.timerFunc(lev_); }
    /// Stops the clock for good and computes the score.
    void scoreFunc();
    /// Saves progress.
    void incFunc() { progress_.incFunc(lev_); }
    void interAdFun() { advertRules_.interAdFun(); }
    void showEscapePage() { clip_.show("escapepage"); }
    /// Only a downloaded level leads there.
    void showEndScreen();
    /// Takes the loading indicator away.
    void levelIsInPlace() { clip_["loader_mc"].remove(); }
    Clip& options() const { return clip_["options"]; }
    /// Covers the options button.
    Clip& ophide() const { return clip_["ophide"]; }
    Music& music() { return music_; }
    const Links& links() const { return links_; }
    const RandomSource& random() const { return setup_.random; }

private:
    void arrive();
    void arriveAtMenu();
    void arriveAtLevelSelection();
    void arriveAtPlayingScreen();
    void arriveAtLevelComplete();
    void arriveAtEnd();
    void armLinks();
    void startFunc();

    void optionsFunc();
    void closeOptionsPanel();

    Clip& clip_;
    Setup setup_;
    AdvertRules advertRules_;
    Progress progress_;
    Music music_;
    Links links_;
    Carousel carousel_;

    int lev_;
    bool followsLifecycle_ = false;  // from the main menu until the end screen
    Scheduler::Ticket tId_ = 0;      // the clock of this visit to the playing screen, once started
    bool completed_ = false;         // this visit's level has been scored
};

}  // namespace pelloran
