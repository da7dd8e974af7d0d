/*
 * Runs FacebookManager with a local social service on the same node, and reads what it did from
 * the log and from the service's operations file. Starting needs no call from the test, only
 * frames; sharing depends on the login state, so the same call is made twice with different
 * results.
 */
#include <gtest/gtest.h>

#include "../ads/ads_fixture.h"
#include "services/notify/facebook_manager.h"
#include "services/notify/local_social.h"

namespace cv::test {
namespace {

class Social : public AdsRun {};

TEST_F(Social, ItStartsWithTheAppAndSharingTheStoreLinkLogsInFirst) {
    Node& node = world.Root().AddChild("FacebookManager");
    LocalSocial& social = node.Add<LocalSocial>();
    FacebookManager& manager = node.Add<FacebookManager>();
    ASSERT_EQ(FacebookManager::Instance(), &manager);
    Frames(0.1);
    EXPECT_TRUE(social.IsInitialized());

    // Not logged in: the first tap only logs in.
    manager.ShareLink();
    Frames(0.1);
    EXPECT_TRUE(social.IsLoggedIn());
    std::string lines = ReadFile(folder.path / "state" / LocalSocial::kFileName);
    // The file shows the login with its permissions but no share: the first tap is not remembered
    // and replayed once the login succeeds.
    EXPECT_EQ(lines.find("share_link"), std::string::npos);
    EXPECT_NE(lines.find(R"("permissions":["public_profile","email"])"), std::string::npos);

    manager.ShareLink();
    manager.FacebookGameRequest();
    Frames(0.1);
    // Read again, because the earlier text is a copy from before the second tap.
    lines = ReadFile(folder.path / "state" / LocalSocial::kFileName);
    // Started, then told the app is up, before anything else.
    EXPECT_LT(lines.find(R"("op":"init")"), lines.find(R"("op":"activate_app")"));
    EXPECT_NE(lines.find(std::string(R"("link":")") + std::string(FacebookManager::kStoreLink)), std::string::npos);
    EXPECT_NE(lines.find("Download now: https://"), std::string::npos);
    EXPECT_NE(lines.find(R"("message":"This game is real!!")"), std::string::npos);
    EXPECT_NE(log.Text().find("ShareLink success!"), std::string::npos);
    EXPECT_NE(log.Text().find("request success!"), std::string::npos);
}

}  // namespace
}  // namespace cv::test
