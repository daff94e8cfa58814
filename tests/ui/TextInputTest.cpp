/*
 * Drives two text fields and a text view through typing, focus, return and taps, and checks what
 * text results and in which order the callbacks come. Delegate calls and control events append to
 * one shared journal, so comparing a single vector proves how the two kinds interleave.
 * Text-change offers go to a separate list, so typing leaves the journal undisturbed. Focus is
 * process-wide state in FirstResponder, which is why the fixture gives it up after each test.
 */
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/FirstResponder.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo::platform::ui {
namespace {

namespace fd = platform::foundation;

// Records every callback as "<who>.<what>" in one shared journal.
struct Recorder : TextFieldDelegate, TextViewDelegate {
    explicit Recorder(std::vector<std::string>& j) : journal(j) {}
    void didBeginEditing(TextField& f) override { journal.push_back(f.name() + ".begin"); }
    void didEndEditing(TextField& f) override { journal.push_back(f.name() + ".end"); }
    bool shouldReturn(TextField& f) override {
        // Journaled before the answer is given, so a refused return still leaves its entry.
        journal.push_back(f.name() + ".shouldReturn");
        return allowReturn;
    }
    bool shouldChangeText(TextField&, TextRange r, std::string_view s) override {
        // Copied into an owned string, so the record stays valid whatever happens to the viewed
        // characters after the call.
        offers.push_back({r, std::string(s)});
        return allowChange;
    }
    void didBeginEditing(TextView& v) override { journal.push_back(v.name() + ".begin"); }
    void didEndEditing(TextView& v) override { journal.push_back(v.name() + ".end"); }
    bool shouldChangeText(TextView&, TextRange r, std::string_view s) override {
        offers.push_back({r, std::string(s)});
        return allowChange;
    }
    std::vector<std::string>& journal;
    std::vector<std::pair<TextRange, std::string>> offers;
    bool allowReturn = true;
    bool allowChange = true;
};

class TextInputs : public ::testing::Test {
protected:
    void SetUp() override {
        // The pairs hold copies of the pointers, so f names the same field object as the fixture
        // member.
        for (auto& [f, n] : {std::pair{f1, "f1"}, std::pair{f2, "f2"}}) {
            f->setName(n);
            f->setDelegate(&recorder, owner);
            for (auto [e, what] : {std::pair{ControlEvent::EditingDidBegin, "didBegin"},
                                   std::pair{ControlEvent::EditingDidEnd, "didEnd"},
                                   std::pair{ControlEvent::EditingDidEndOnExit, "doneEditing"}}) {
                // The init-capture gives each handler its own string, from which it builds entries
                // such as "f1.didBegin".
                f->addTarget(this, what, e, owner, [this, what = std::string(what)](Control& c) {
                    journal.push_back(c.name() + "." + what);
                });
            }
        }
        tv->setName("tv");
        tv->setDelegate(&recorder, owner);
    }
    // Runs while the recorder and journal still exist, because resigning makes the focused view
    // report the end of editing to them.
    void TearDown() override { FirstResponder::resignCurrent(); }

    testing::Harness harness{{.startServer = false, .worldDir = ""}};
    fd::Lifetime owner;
    std::vector<std::string> journal;
    // Binds a reference to the journal, which therefore has to be declared above it.
    Recorder recorder{journal};
    // The views come after the recorder and owner they were registered with, so they are destroyed
    // before them.
    TextFieldPtr f1 = TextField::make(Rect(0, 0, 100, 30));
    TextFieldPtr f2 = TextField::make(Rect(0, 40, 100, 30));
    TextViewPtr tv = TextView::make(Rect(0, 80, 100, 100));
};

TEST_F(TextInputs, NumberPadAcceptsDigitsOnly) {
    f1->setKeyboardType(KeyboardType::NumberPad);
    // Characters that don't fit are dropped one by one and the rest goes in; the delegate gets one
    // offer for the whole insert, not one per character.
    f1->insertText("12a3-4,5");
    EXPECT_EQ(f1->text(), "12345");
    f1->insertText("abc");
    EXPECT_EQ(recorder.offers.size(), 1u); // nothing left to offer
    // The default keyboard takes letters and spaces, but the line break is dropped even there.
    f2->insertText("Pepe\n 1ñ");
    EXPECT_EQ(f2->text(), "Pepe 1ñ");
    f2->deleteBackward();
    EXPECT_EQ(f2->text(), "Pepe 1");
    // "Pepe 1ñ" has seven characters, so the ñ is number 6 with length 1. Ranges count characters:
    // in UTF-8 the ñ takes two bytes.
    EXPECT_EQ(recorder.offers.back().first, (TextRange{6, 1}));
}

TEST_F(TextInputs, OneFirstResponderAndSwitchingOrder) {
    EXPECT_TRUE(f1->becomeFirstResponder());
    EXPECT_TRUE(f1->isFirstResponder());
    EXPECT_TRUE(f1->becomeFirstResponder()); // again: nothing new
    EXPECT_TRUE(f2->becomeFirstResponder());
    EXPECT_FALSE(f1->isFirstResponder());
    EXPECT_EQ(FirstResponder::current(), f2);
    // The old field finishes completely before the new one begins, and in each step the delegate
    // hears before the control event. One f1.begin shows that the repeated call added nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"f1.begin", "f1.didBegin", "f1.end", "f1.didEnd",
                                                 "f2.begin", "f2.didBegin"}));
    // The static call goes to whichever responder is current, here f2.
    EXPECT_TRUE(FirstResponder::insertText("7"));
    EXPECT_EQ(f2->text(), "7");
    EXPECT_TRUE(f1->resignFirstResponder()); // not focused: fine, silent
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(TextInputs, ReturnSendsDoneEditingAndResigns) {
    f1->becomeFirstResponder();
    journal.clear();
    EXPECT_TRUE(FirstResponder::pressReturn());
    // The delegate is asked first; its consent sends doneEditing, and only then does the field
    // give up focus with the usual end pair.
    EXPECT_EQ(journal, (std::vector<std::string>{"f1.shouldReturn", "f1.doneEditing", "f1.end",
                                                 "f1.didEnd"}));
    EXPECT_EQ(FirstResponder::current(), nullptr);
    // False tells the caller that there was no responder to take the key.
    EXPECT_FALSE(FirstResponder::pressReturn());

    recorder.allowReturn = false;
    f1->becomeFirstResponder();
    journal.clear();
    f1->pressReturn();
    // A refusal stops the whole sequence: no doneEditing, and the focus stays.
    EXPECT_EQ(journal, (std::vector<std::string>{"f1.shouldReturn"}));
    EXPECT_TRUE(f1->isFirstResponder());
}

TEST_F(TextInputs, TapsFocusEnabledFieldsOnly) {
    f1->setEnabled(false);
    f1->touchEnded({10, 10});
    EXPECT_FALSE(f1->isFirstResponder());
    f1->setEnabled(true);
    f1->touchEnded({10, 10});
    EXPECT_TRUE(f1->isFirstResponder());
}

TEST_F(TextInputs, DelegatesAreAskedWhileTheirOwnerLives) {
    recorder.allowChange = false;
    f1->insertText("x");
    EXPECT_EQ(f1->text(), "");
    auto screen = std::make_unique<fd::Lifetime>();
    // The same recorder is registered again under a shorter-lived owner, so the registration can
    // end while the recorder itself is still alive.
    f1->setDelegate(&recorder, *screen);
    screen.reset();
    EXPECT_EQ(f1->delegate(), nullptr);
    f1->insertText("x");
    // allowChange is still false, so the text gets in only because nobody is asked any more.
    EXPECT_EQ(f1->text(), "x");
}

TEST_F(TextInputs, AFocusedFieldThatGoesLeavesNoResponder) {
    {
        auto temp = TextField::make();
        // Focus doesn't keep a field alive: temp is its last owner, and the end of the block
        // destroys it while focused.
        temp->becomeFirstResponder();
        ASSERT_NE(FirstResponder::current(), nullptr);
    }
    EXPECT_EQ(FirstResponder::current(), nullptr);
    EXPECT_FALSE(FirstResponder::insertText("x"));
}

TEST_F(TextInputs, TextViewPostsThenTellsTheDelegate) {
    auto token = fd::NotificationCenter::defaultCenter().observe(
        "TextViewDidBeginEditing", nullptr, owner, [&](const fd::Notification& n) {
            // The sender is compared so that a post from some other object would show up in the
            // journal.
            journal.push_back(n.object == tv.get() ? "posted(tv)" : "posted(other)");
        });
    f1->becomeFirstResponder();
    journal.clear();
    EXPECT_TRUE(tv->becomeFirstResponder());
    // The field gives up focus first; then the notification goes out ahead of the delegate call.
    EXPECT_EQ(journal, (std::vector<std::string>{"f1.end", "f1.didEnd", "posted(tv)", "tv.begin"}));

    tv->insertText("Hola");
    tv->pressReturn();
    recorder.allowChange = false;
    tv->insertText("x");
    tv->pressReturn();
    EXPECT_EQ(tv->text(), "Hola\n");
    // "Hola\n" is five characters, so the refused return was offered at position 5, replacing
    // nothing. Unlike in a field, return in a text view is an ordinary insertion that
    // shouldChangeText can refuse.
    EXPECT_EQ(recorder.offers.back(), (std::pair{TextRange{5, 0}, std::string("\n")}));

    journal.clear();
    tv->resignFirstResponder();
    EXPECT_EQ(journal, (std::vector<std::string>{"tv.end"}));
}

TEST_F(TextInputs, ReadOnlyTextViewsTakeNoFocusOrText) {
    tv->setEditable(false);
    EXPECT_FALSE(tv->becomeFirstResponder());
    tv->touchEnded({5, 5});
    EXPECT_FALSE(tv->isFirstResponder());
    // Direct insertion is ignored too. The recorder would allow it, so the refusal comes from the
    // view.
    tv->insertText("x");
    EXPECT_EQ(tv->text(), "");
}

} // namespace
} // namespace zarvo::platform::ui
