/*
 * Checks isPresetText against texts that must pass and texts that break a rule of the form: a name
 * in angle brackets, then fifteen decimal numbers of 32 bits, each ended by a point. Line ends
 * after the last point are allowed. Many of the failing texts are one change away from a passing
 * one, so a wrong answer points to the rule concerned.
 */
#include "render/PresetTextCheck.h"
#include "render/PresetParams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string vagary = "<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.";

TEST(PresetTextCheckTest, EveryBuiltInPresetAndItsFileLinePass) {
    for (const char* text : builtinPresetTexts) {
        EXPECT_TRUE(isPresetText(text)) << text;
        EXPECT_TRUE(isPresetText(std::string(text) + "\n")) << text;
    }
    EXPECT_TRUE(isPresetText(vagary + "\r\n\n"));
    // An empty name passes, and so do both ends of the 32-bit range; 2147483648 below is one past
    // the upper end.
    EXPECT_TRUE(isPresetText("<>-2147483648.2147483647.0.0.0.0.0.0.0.0.0.0.0.0.0."));
}

TEST(PresetTextCheckTest, WhatIsNoPresetTextFails) {
    // With this name the text has 1 + 240 + 1 + 46 = 288 characters, more than the 255 bytes of a
    // slot, though its form is right.
    const std::string longName(240, 'x');
    for (const std::string& text : {
             std::string(), std::string("\n"), std::string("Hello, world"),
             std::string("Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."),     // no "<"
             std::string("<Vagary 172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."),    // no ">"
             std::string("<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180."),        // fourteen
             std::string("<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.1."),  // sixteen
             std::string("<Vagary>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180"),     // last "." missing
             std::string("<Vagary>172.74..79.56.64.0.5.1.28.103.108.3.180.180."),      // an empty number
             std::string("<Vagary>+172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."),   // a sign the writer never puts
             std::string("<Vagary> 172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."),   // a blank
             std::string("<Vagary>172.7x.82.79.56.64.0.5.1.28.103.108.3.180.180."),    // a letter
             std::string("<Vagary>2147483648.74.82.79.56.64.0.5.1.28.103.108.3.180.180."),  // past 32 bits
             vagary + " and more", std::string("<Two\nlines>172.74.82.79.56.64.0.5.1.28.103.108.3.180.180."),
             "<" + longName + ">172.74.82.79.56.64.0.5.1.28.103.108.3.180.180.",  // past a slot
         }) {
        EXPECT_FALSE(isPresetText(text)) << text;
    }
}

}  // namespace
