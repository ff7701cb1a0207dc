// The screens, and what leads from one to the next.

#include "shell/mainclass.h"

#include "shell/packages/package.h"
#include "shell/preloader.h"
#include "stage/names.h"

namespace pelloran {
namespace {

// These are frame numbers of the shell's clip, counted from 1, so `end` is 7. A screen inserted
// here must also stand at that place on the timeline.
enum Screen { loading = 1, blank, menu, levelSelection, playing, levelComplete, end };

/// With this as the level chosen last, level selection opens on the first levels.
constexpr int freshChoice = 17;

}  // namespace

// The later initialisers read `setup_`, since `setup` has been moved from. For that, `setup_` must
// be declared before those members in the class.
Mainclass::Mainclass(Clip& clip, Setup setup, Adverts& adverts)
    : clip_(clip),
      setup_(std::move(setup)),
      advertRules_(adverts, setup_.settings.adverts),
      progress_(setup_.device.store),
      music_(setup_.device.sound),
      links_(setup_.device, setup_.settings.links),
      carousel_(clip),
      lev_(freshChoice) {
    setup_.device.application.keepAwake();
    Clip& preloader = clip_["preloader"];
    preloader.attach<PreloaderClass>(preloader, [this] { clip_.play(blank, menu); });
    clip_.onFrame([this] { arrive(); });
}

Clip* Mainclass::bgClip() const {
    // Relies on startFunc() adding a built-in level under this same name.
    return clip_.find(numbered("cont_mc.level", lev_));
}

void Mainclass::startClock() {
    // Keeps a second call from starting a second timer, and a call after scoreFunc() from starting
    // the clock again.
    if (tId_ || completed_) return;
    // On the container, so that the clock stops however the playing screen is left.
    tId_ = clip_["cont_mc"].every(1s, [this] { timerFunc(); });
}

void Mainclass::scoreFunc() {
    // The downloaded levels but the last unlock the next one whether or not they save afterwards.
    if (lev_ > builtInLevelCount && lev_ < levelCount) incFunc();
    // From here on startClock() refuses, until arriveAtPlayingScreen() resets both `completed_`
    // and `tId_`.
    completed_ = true;
    clip_.cancel(tId_);
    progress_.computeScore(lev_);
}

void Mainclass::showEndScreen() {
    clip_.show(end);
}

void Mainclass::arrive() {
    // The carousel raises this blocker for its slide, so each arrival starts with it down. It is
    // looked up with find() as a screen may lack it.
    if (Clip* blocker = clip_.find("stopPanel")) blocker->setVisible(false);
    armLinks();
    // The frames `loading` and `blank` have no case; for them the steps above are all that
    // happens.
    switch (clip_.frame()) {
        case menu:
            return arriveAtMenu();
        case levelSelection:
            return arriveAtLevelSelection();
        case playing:
            return arriveAtPlayingScreen();
        case levelComplete:
            return arriveAtLevelComplete();
        case end:
            return arriveAtEnd();
    }
}

void Mainclass::arriveAtMenu() {
    clip_["play_btn"].on(Event::press, [this] {
        // Tells arriveAtLevelSelection() to turn to the first levels. Coming back from a finished
        // level, `lev_` holds that level's number instead, and the carousel normally keeps its
        // page.
        lev_ = freshChoice;
        clip_.show("levelpage");
    });
    music_.restart();
    music_.armToggle(clip_["sound1"]);
    followsLifecycle_ = true;
}

void Mainclass::arriveAtLevelSelection() {
    if (lev_ == freshChoice) carousel_.turnToFirstLevels();
    carousel_.arrive(progress_.selectCnt(), [this](int level) {
        // Stored before the screen changes, because startFunc() reads it to decide what to load.
        lev_ = level;
        clip_.show("addlevel");
    });
}

void Mainclass::arriveAtPlayingScreen() {
    // Both must be cleared before the level starts, or startClock() would do nothing for the
    // second level played.
    tId_ = 0;
    completed_ = false;
    // The level is put in place a moment after this arrival, so the options button below is armed
    // first.
    clip_["cont_mc"].after(10ms, [this] { startFunc(); });
    options().on(Event::click, [this] { optionsFunc(); });
}

void Mainclass::arriveAtLevelComplete() {
    clip_["nextbtnn"].on(Event::press, [this] { clip_.show("levelpage"); });
    clip_["levelscore_txt"].setText(std::to_string(progress_.gameScore(lev_)));
    advertRules_.videoAdFun();
}

void Mainclass::arriveAtEnd() {
    clip_["totaltime_mc"].setText(clockText(progress_.overallTime()));
    clip_["totalscore_mc"].setText(std::to_string(progress_.overallScore()));
    clip_["Again_btn"].on(Event::press, [this] {
        // The totals were written as text above, so they stay as shown until the screen changes.
        progress_.final_refresh();
        clip_.show("playPage");
    });
    followsLifecycle_ = false;
    // Arriving here opens the store page by itself, without a press.
    links_.rateFun();
}

/// Each screen has some of these buttons.
void Mainclass::armLinks() {
    // Takes a pointer to a Links method without parameters, so walkFun(), which needs a level,
    // cannot be armed this way.
    const auto arm = [this](const char* name, void (Links::*open)() const) {
        if (Clip* button = clip_.find(name))
            button->on(Event::click, [this, open] { (links_.*open)(); });
    };
    arm("Rate_mc", &Links::rateFun);
    arm("more_btn", &Links::decorefun);
    arm("socialLink", &Links::socialFun);
}

void Mainclass::startFunc() {
    Clip& container = clip_["cont_mc"];
    if (lev_ > builtInLevelCount) {
        // A level above the built-in count is left to the Package attached here; none of the steps
        // below run for it.
        container.attach<Package>(container, *this);
        return;
    }
    const std::string name = numbered("level", lev_);
    const auto level = setup_.levels.find(name);
    // An unknown level leaves the container empty and only writes a line to the console.
    if (level == setup_.levels.end()) return setup_.device.console.write(name + " is not built in");

    levelIsInPlace();
    // The function captures locals by reference, so it has to run before add() returns and must
    // not be kept.
    container.add(setup_.library.open(level->second.folder).symbol(name), name,
                  [&](Clip& scene) { level->second.setUp(scene, *this); });
}

}  // namespace pelloran
