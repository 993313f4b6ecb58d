#pragma once

#include "SoundFiles.h"

#include "common/Exception.h"
#include "sound/DravexSound.h"

#include <gtest/gtest.h>

// Without a way to sound, each play of a good file fails with the one clear text, again at
// every try, and leaves the sound closed.
inline void ExpectEveryPlayFailsAsWithoutADevice() {
    TSoundFiles files;
    TDravexSound sound;
    sound.SetFileName(files.Tone("a.wav", 50));
    sound.SetWait(true);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            sound.Play();
            ADD_FAILURE() << "played without a way to sound";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), "No sound device could be opened; sounds are off.");
        }
        EXPECT_FALSE(sound.Opened());
    }
}
