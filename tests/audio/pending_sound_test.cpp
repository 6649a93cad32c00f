// The sound asked for before the output opens: kept, and handed over in the order it is heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/pending_sound.h"

namespace sotsugyo::ui {
namespace {

// A sound output that writes down what it is asked.
class Recording final : public SoundBackend {
  public:
    // `silent` is what release_when_silent answers, so one Recording can stand for an output that
    // is idle, which is the default, or one still busy.
    explicit Recording(std::vector<std::string>& log, bool silent = true)
        : log_(log), silent_(silent) {}
    void open_click(const std::filesystem::path& file) override {
        log_.push_back("open " + file.string());
    }
    void play_click() override { log_.push_back("click"); }
    void play_music(const std::filesystem::path& file) override {
        log_.push_back("music " + file.string());
    }
    void prepare_music() override { log_.push_back("prepare"); }
    bool release_when_silent() override { return silent_; }

  private:
    // A reference: the vector handed in must outlive every call made on the Recording, including
    // those made after attach.
    std::vector<std::string>& log_;
    bool silent_;
};

using Request = void (*)(SoundBackend&);
// Captureless lambdas turned into plain function pointers; each makes one request on whatever
// SoundBackend it is given, here a PendingSound, both before and after attach.
const Request kOpen = [](SoundBackend& s) { s.open_click("1.wav"); };
const Request kClick = [](SoundBackend& s) { s.play_click(); };
const Request kPrepare = [](SoundBackend& s) { s.prepare_music(); };
const Request kMusicA = [](SoundBackend& s) { s.play_music("a.mid"); };
const Request kMusicB = [](SoundBackend& s) { s.play_music("b.mid"); };

struct Case {
    const char* name;
    std::vector<Request> before;  // asked before the output opens
    // The log the Recording must hold right after attach, in order: this is the order of the
    // replay, not the order in which things were asked.
    std::vector<std::string> handed_over;
};

TEST(PendingSound, WhatWasAskedBeforeTheOutputOpensIsHandedOverInOrder) {
    const Case cases[] = {
        {"nothing asked", {}, {}},
        {"the click's file first, whenever it came",
         {kClick, kOpen, kClick},
         {"open 1.wav", "click", "click"}},
        {"the synthesizer before the clicks, the music last",
         {kOpen, kMusicA, kClick, kPrepare},
         {"open 1.wav", "prepare", "click", "music a.mid"}},
        {"only the last music asked for", {kMusicA, kMusicB}, {"music b.mid"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        PendingSound pending;
        // PendingSound is itself a SoundBackend, so the same requests are made on it, and
        // attached() must still be false after them.
        for (const Request request : c.before) request(pending);
        EXPECT_FALSE(pending.attached()) << c.name;
        // attach replays the kept requests into the Recording, so the log must already be complete
        // when it returns.
        pending.attach(std::make_unique<Recording>(log));
        EXPECT_TRUE(pending.attached()) << c.name;
        EXPECT_EQ(log, c.handed_over) << c.name;
    }
}

TEST(PendingSound, OnceOpenEveryRequestGoesStraightThroughAndNothingIsReplayedTwice) {
    std::vector<std::string> log;
    PendingSound pending;
    kOpen(pending);
    kClick(pending);
    pending.attach(std::make_unique<Recording>(log));
    // Drops the replayed open and click, so the log holds only the requests made after attach,
    // each of which must appear once and as asked.
    log.clear();
    for (const Request request : {kClick, kMusicA, kClick, kPrepare}) request(pending);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "music a.mid", "click", "prepare"}));
}

TEST(PendingSound, NothingIsReleasedBeforeTheOutputOpensThenTheOutputDecides) {
    std::vector<std::string> log;
    PendingSound pending;
    // With no output attached there is nothing to ask, and PendingSound answers false.
    EXPECT_FALSE(pending.release_when_silent()) << "the caller must ask again later";
    pending.attach(std::make_unique<Recording>(log, true));
    EXPECT_TRUE(pending.release_when_silent());
    PendingSound busy;
    // The same log serves both outputs; only the answer of release_when_silent is checked here.
    busy.attach(std::make_unique<Recording>(log, false));
    EXPECT_FALSE(busy.release_when_silent());
}

}  // namespace
}  // namespace sotsugyo::ui
