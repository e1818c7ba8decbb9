// The sound manager of the startup scene on the recording audio backend.
#include "frame/sound_manager.h"

#include "platform/system/audio_backend.h"
#include "support/game_fixture.h"

namespace fc::test {
namespace {

// Drives the sound manager that the startup scene created and reads the effect from the audio
// backend: clip, position, volume and whether a channel plays. Positions follow driven time, so
// d.advance(3) moves the music on by about 3 s without any waiting.
class SoundManagerTest : public GameFixture {
 protected:
  SoundManagerTest() { d.advance(0.1); }
  SoundManager& sm() { return *SoundManager::Instance(d.rt()); }
  // The cast is unchecked and holds only while the fixture's game runs on a NullAudioBackend.
  NullAudioBackend& audio() { return static_cast<NullAudioBackend&>(d.game().audio()); }
  static constexpr auto Music = AudioChannelKind::Music;
  static constexpr auto Effects = AudioChannelKind::Effects;
};

TEST_F(SoundManagerTest, PlayingTheSameMusicAgainRestartsIt) {
  sm().Play_BGM(sm().mainBgm);
  d.advance(3);
  EXPECT_NEAR(audio().position(Music), 3, 0.05);
  sm().Play_BGM(sm().mainBgm);
  EXPECT_NEAR(audio().position(Music), 0, 0.05);
  EXPECT_EQ(audio().clip(Music), "Sounds/MenuTheme");
  sm().Play_BGM("");  // an empty clip changes nothing
  EXPECT_EQ(audio().clip(Music), "Sounds/MenuTheme");
  EXPECT_TRUE(audio().isPlaying(Music));
}

TEST_F(SoundManagerTest, AClipWithoutASoundFileChangesNothing) {
  sm().Play_BGM(sm().mainBgm);
  // Gives the effects channel a clip too, so that a wrong replacement by the missing one would
  // show.
  sm().Play_OneShot(sm().oneShotClips.at(0));
  d.advance(1);
  // The log is compared as a whole below, so earlier lines must go.
  d.log().clear();
  sm().Play_BGM("Sounds/NoSuchTheme");
  sm().Play_OneShot("Sounds/NoSuchEffect");
  EXPECT_EQ(audio().clip(Music), "Sounds/MenuTheme");
  EXPECT_TRUE(audio().isPlaying(Music));
  EXPECT_NEAR(audio().position(Music), 1, 0.05);  // not restarted either
  EXPECT_EQ(audio().clip(Effects), sm().oneShotClips.at(0));
  EXPECT_EQ(d.log().lines(),
            (std::vector<std::string>{"SoundManager: no sound clip 'Sounds/NoSuchTheme'",
                                      "SoundManager: no sound clip 'Sounds/NoSuchEffect'"}));
}

TEST_F(SoundManagerTest, ASecondEffectCutsTheFirst) {
  // Effects share one channel, so the backend reports only the clip played last.
  sm().Play_OneShot(sm().oneShotClips.at(0));
  sm().Play_OneShot(sm().oneShotClips.at(1));
  EXPECT_EQ(audio().clip(Effects), sm().oneShotClips.at(1));
  EXPECT_TRUE(audio().isPlaying(Effects));
}

TEST_F(SoundManagerTest, MutedMusicGoesOnSilently) {
  sm().Play_BGM(sm().mainBgm);
  d.advance(1);
  sm().MutesAllSounds();
  EXPECT_EQ(audio().volume(Music), 0.0f);
  EXPECT_EQ(audio().volume(Effects), 0.0f);
  // Mute sets the volume to 0 but does not pause: 1 s before and 10 s during it put the music at
  // 11 s.
  d.advance(10);
  sm().UnmutesAllSounds();
  EXPECT_EQ(audio().volume(Music), 1.0f);
  EXPECT_NEAR(audio().position(Music), 11, 0.05);  // heard 10 s further on
  sm().SetBGMVolume(0.25f);
  EXPECT_EQ(audio().volume(Music), 0.25f);
}

TEST_F(SoundManagerTest, ASecondSoundManagerLeavesTheSoundAsTheKeptOneSetIt) {
  sm().Play_BGM(sm().mainBgm);
  sm().MutesAllSounds();
  // The volume is remembered while muted: the backend stays at 0, and unmuting later yields 0.5,
  // not 1.
  sm().SetBGMVolume(0.5f);             // muted still: heard at 0
  d.rt().instantiate("SoundManager");  // its channels wake unmuted at full volume
  d.advance(0.1);
  EXPECT_EQ(d.rt().countWithTag("SoundManager"), 1);
  // The copy's channels write full volume to the shared backend, so 0 here shows that the kept
  // manager's settings were put back.
  EXPECT_EQ(audio().volume(Music), 0.0f);
  EXPECT_EQ(audio().volume(Effects), 0.0f);
  sm().UnmutesAllSounds();
  EXPECT_EQ(audio().volume(Music), 0.5f);
}

TEST_F(SoundManagerTest, ASecondSoundManagerRemovesItselfInItsFirstFrame) {
  SoundManager* first = &sm();
  sm().Play_BGM(sm().mainBgm);
  d.rt().instantiate("SoundManager");  // another copy, as a later scene would carry
  // Both exist right after instantiate, because the copy removes itself only once a frame runs.
  EXPECT_EQ(d.rt().countWithTag("SoundManager"), 2);
  d.frame();  // its first frame: it counts two and goes
  d.frame();
  EXPECT_EQ(d.rt().countWithTag("SoundManager"), 1);
  EXPECT_EQ(&sm(), first);
  EXPECT_TRUE(audio().isPlaying(Music));
}

}  // namespace
}  // namespace fc::test
