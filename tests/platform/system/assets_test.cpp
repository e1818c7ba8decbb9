// Asset names resolve inside the game's folders only, and sprites know their own size.
#include "platform/system/assets.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace fc {
namespace {

TEST(Assets, NamesResolveInsideTheResourcesFolderOnly) {
  test::ScratchDir dir;
  std::filesystem::create_directories(dir / "Data/Resources/Expressions/Kate");
  dir.write("Data/Resources/Expressions/Kate/3.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="420" height="600"/>)");
  dir.write("Data/Resources/Expressions/Kate/3.png", "not chosen: the SVG comes first");
  // With no width or height, the size comes from the last two viewBox numbers, 300 by 150.
  dir.write("Data/Resources/Expressions/Kate/4.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 150"/>)");
  // Sits two levels above Data/Resources, just where "../../secret" would lead, so a refusal below
  // can't be put down to a missing file.
  dir.write("secret.svg", "<svg/>");
  Assets assets(dir.path());

  auto p = assets.spritePath("Expressions/Kate/3");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->extension(), ".svg");
  EXPECT_EQ(assets.nativeSize("Expressions/Kate/3"), (Vec2{420, 600}));
  EXPECT_EQ(assets.nativeSize("Expressions/Kate/4"), (Vec2{300, 150}));
  EXPECT_FALSE(assets.spritePath("Expressions/Kate/9"));
  // With forward slashes the third name would be an existing sprite, so the backslashes alone rule
  // it out.
  for (const char* bad :
       {"../../secret", "/etc/passwd", "Expressions\\Kate\\3", "", "a/../../../secret"}) {
    EXPECT_FALSE(isSafeAssetName(bad)) << bad;
    EXPECT_FALSE(assets.spritePath(bad)) << bad;
  }
  // No such file was written here: the check judges the name alone.
  EXPECT_TRUE(isSafeAssetName("Backgrounds/Park"));
}

}  // namespace
}  // namespace fc
