/*
 * Sends each progress event first to analytics and then to the social SDK, with each send guarded
 * separately so that a failure in one does not stop the other. Callers check ConsentGiven first,
 * then go through Instance.
 */
#include "services/custom_analytics.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "frame/game_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/runtime.h"

namespace fc {

void CustomAnalytics::toAnalytics(const std::string& name) {
  try {
    services_.analytics.logEvent(name);
  } catch (...) {
    // The analytics service is fire-and-forget.
  }
}

void CustomAnalytics::toSocial(std::string_view name, const SocialSdk::Parameters& parameters) {
  try {
    services_.social.logAppEvent(name, 1.0f, parameters);
  } catch (const std::exception& e) {
    services_.debug.Log("CustomAnalytics: app event " + std::string(name) +
                        " not sent: " + e.what());
  } catch (...) {
    services_.debug.Log("CustomAnalytics: app event " + std::string(name) + " not sent");
  }
}

void CustomAnalytics::logLevelStarted(std::string_view levelNo) {
  // For levelNo "3", analytics gets the number in the name, "chapter_started_3"; the social event
  // keeps a fixed name and carries "3" as ChapterNo.
  toAnalytics("chapter_started_" + std::string(levelNo));
  toSocial("chapter_started", {{"Chapter", "Chapter"}, {"ChapterNo", std::string(levelNo)}});
}

void CustomAnalytics::logLevelCompleted(std::string_view levelNo) {
  toAnalytics("chapter_completed_" + std::string(levelNo));
  toSocial("chapter_completed", {{"Chapter", "Chapter"}, {"ChapterNo", std::string(levelNo)}});
}

void CustomAnalytics::logDesignEvent(std::string_view eventName) {
  toAnalytics(std::string(eventName));
  toSocial(eventName, {});
}

CustomAnalytics& CustomAnalytics::Instance(Runtime& rt) {
  // Runs on first use. The instance keeps a reference to the services, so they must outlive it.
  return rt.shared<CustomAnalytics>([&rt] {
    if (!rt.platform().services) throw std::logic_error("CustomAnalytics: no outside services");
    return std::make_shared<CustomAnalytics>(*rt.platform().services);
  });
}

bool CustomAnalytics::ConsentGiven(Runtime& rt) {
  GameManager* gm = GameManager::Instance(rt);
  // Without a GameManager or its persistent data the answer is false, so no consent is assumed.
  return gm && gm->persistentData && gm->persistentData->IsConsentWithDraw() == 0;
}

}  // namespace fc
