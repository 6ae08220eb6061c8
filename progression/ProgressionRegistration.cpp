/*
 * Describes the progression side of the game to the component registry: boards and their
 * animations, coins, upgrades, cars, run results, offline earnings, languages, sharing, social
 * links and debug switches. RegisterProgressionTypes is the way in. It first adds the enums and
 * shared types itself, then passes the same registry to four file-local helpers and finally to
 * RegisterChoosingTypes. Each entry ties a string to a type, an enumerator or a member pointer,
 * and the registry is the only state touched. The compiler checks the pointers but not the
 * strings, so a mistyped or swapped string goes unnoticed at build time.
 */
#include "progression/ProgressionRegistration.h"

#include "progression/ChoosingRegistration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/boards/BackButtonHandler.h"
#include "progression/boards/BoardAnim.h"
#include "progression/boards/BoardManager.h"
#include "progression/boards/CommonBoardElement.h"
#include "progression/cars/CarSettings.h"
#include "progression/cars/NewCarCounterManager.h"
#include "progression/coins/CoinsManager.h"
#include "progression/debug/DebugEnabler.h"
#include "progression/debug/DebugValueChecker.h"
#include "progression/languages/LanguageButton.h"
#include "progression/languages/LanguagesPanel.h"
#include "progression/offline/OfflineEarningsManager.h"
#include "progression/points/HitPointAnim.h"
#include "progression/points/PointsManager.h"
#include "progression/popups/QuestionPopup.h"
#include "progression/rateme/RateMeController.h"
#include "progression/result/CongraculationTitle.h"
#include "progression/result/MultiplierIndicator.h"
#include "progression/result/ResultPageParticleController.h"
#include "progression/result/ResultScreenManager.h"
#include "progression/sharing/ScreenshotButton.h"
#include "progression/sharing/ScreenshotController.h"
#include "progression/social/SocialButton.h"
#include "progression/social/SocialController.h"
#include "progression/upgrades/CarParameterManager.h"
#include "progression/upgrades/CarParameters.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/utils/ApplicationPauseHelper.h"
#include "progression/utils/EventSystemController.h"
#include "progression/widgets/AnimatedObject.h"
#include "progression/widgets/GuiImageAnim.h"
#include "progression/widgets/GuiRectAnim.h"
#include "progression/widgets/GuiRectSwitcher.h"
#include "progression/widgets/RotateButton.h"

namespace game {

namespace {

// Runs after the body of RegisterProgressionTypes has made its own entries, so CarParameters and
// CarParameterManager are already in the registry when the car roster is added.
void RegisterCarRosterTypes(engine::ComponentRegistry& registry) {
    // CarSettings describes one car as plain data, with no methods. It is a separate struct from
    // CarParameters, which holds driving values such as torque and friction, and the two share no
    // field names.
    registry.RegisterStruct<CarSettings>("CarSettings")
        .Field("name", &CarSettings::name)
        .Field("sprite", &CarSettings::sprite)
        .Field("speedMultiplier", &CarSettings::speedMultiplier)
        .Field("weight", &CarSettings::weight)
        .Field("weightCustomForGame", &CarSettings::weightCustomForGame)
        .Field("itsWideVehicle", &CarSettings::itsWideVehicle)
        .Field("isSpecial", &CarSettings::isSpecial)
        .Field("addMoreCoins", &CarSettings::addMoreCoins)
        .Field("addMoreBoostFactor", &CarSettings::addMoreBoostFactor);
    // The key carParameters is a field of this component and is distinct from the struct
    // registered as CarParameters; the strings differ only in the first letter's case.
    // TeleportAtTheEnd is the one action offered by name.
    registry.Register<NewCarCounterManager>("NewCarCounterManager")
        .Field("carParameters", &NewCarCounterManager::carParameters)
        .Field("selectCarAfterUnlocked", &NewCarCounterManager::selectCarAfterUnlocked)
        .Field("timerObject", &NewCarCounterManager::timerObject)
        .Field("timerTxt", &NewCarCounterManager::timerTxt)
        .Field("unlockingCarIcon", &NewCarCounterManager::unlockingCarIcon)
        .Method("TeleportAtTheEnd", &NewCarCounterManager::TeleportAtTheEnd);
}

// Holds the scoring during a run and the page that follows it. The needle of the result page,
// MultiplierIndicator, is registered in RegisterComebackTypes instead.
void RegisterRunResultTypes(engine::ComponentRegistry& registry) {
    // The notification fields come as two parallel sets, a plain one and one prefixed with drift,
    // each with a label, a value and an animation. Because the sets mirror each other, a pointer
    // taken from the wrong set would still compile if the member types agree. The key
    // driftPointsMultiuplier is spelled as the member is.
    registry.Register<PointsManager>("PointsManager")
        .Field("driftPointsThreshold", &PointsManager::driftPointsThreshold)
        .Field("driftPointsMultiuplier", &PointsManager::driftPointsMultiuplier)
        .Field("notificationTxtLabel", &PointsManager::notificationTxtLabel)
        .Field("notificationTxtValue", &PointsManager::notificationTxtValue)
        .Field("notificationAnim", &PointsManager::notificationAnim)
        .Field("driftNotificationTxtLabel", &PointsManager::driftNotificationTxtLabel)
        .Field("driftNotificationTxtValue", &PointsManager::driftNotificationTxtValue)
        .Field("driftNotificationAnim", &PointsManager::driftNotificationAnim)
        .Field("hitNotificationAnimBuffer", &PointsManager::hitNotificationAnimBuffer);
    // The longest list on this page of types, and the easiest to cross-wire. A key and its pointer
    // are matched only by eye: pairing "bonusAnim" with rewardAnim would build if both members
    // have the same type. The next-level fields exist twice, as nextLevelTxt, nextLevelImage and
    // nextLevelAnim and again with a 2 after nextLevel, so a change to one set usually has to be
    // considered for the other. The four registered methods are the page's button actions.
    registry.Register<ResultScreenManager>("ResultScreenManager")
        .Field("distanceAnimDuration", &ResultScreenManager::distanceAnimDuration)
        .Field("rewardAnimDuration", &ResultScreenManager::rewardAnimDuration)
        .Field("bonusAnimDuration", &ResultScreenManager::bonusAnimDuration)
        .Field("hiscoreTxt", &ResultScreenManager::hiscoreTxt)
        .Field("resultTxt", &ResultScreenManager::resultTxt)
        .Field("rewardTxt", &ResultScreenManager::rewardTxt)
        .Field("bonusTxt", &ResultScreenManager::bonusTxt)
        .Field("videoRewardTxt", &ResultScreenManager::videoRewardTxt)
        .Field("videoMultiplierTxt", &ResultScreenManager::videoMultiplierTxt)
        .Field("earnedVideoRewardTxt", &ResultScreenManager::earnedVideoRewardTxt)
        .Field("nextLevelTxt", &ResultScreenManager::nextLevelTxt)
        .Field("nextLevelImage", &ResultScreenManager::nextLevelImage)
        .Field("nextLevel2Txt", &ResultScreenManager::nextLevel2Txt)
        .Field("nextLevel2Image", &ResultScreenManager::nextLevel2Image)
        .Field("getButtonTxts", &ResultScreenManager::getButtonTxts)
        .Field("progressBarTxts", &ResultScreenManager::progressBarTxts)
        .Field("bonusObjects", &ResultScreenManager::bonusObjects)
        .Field("progressBar", &ResultScreenManager::progressBar)
        .Field("progressBarEnd", &ResultScreenManager::progressBarEnd)
        .Field("barPointer", &ResultScreenManager::barPointer)
        .Field("barTargetEnabled", &ResultScreenManager::barTargetEnabled)
        .Field("marker", &ResultScreenManager::marker)
        .Field("rewardAnim", &ResultScreenManager::rewardAnim)
        .Field("bonusAnim", &ResultScreenManager::bonusAnim)
        .Field("multiplierContentAnim", &ResultScreenManager::multiplierContentAnim)
        .Field("videoButtonAnim", &ResultScreenManager::videoButtonAnim)
        .Field("getButtonAnim", &ResultScreenManager::getButtonAnim)
        .Field("continueButtonAnim", &ResultScreenManager::continueButtonAnim)
        .Field("nextLevelAnim", &ResultScreenManager::nextLevelAnim)
        .Field("nextLevel2Anim", &ResultScreenManager::nextLevel2Anim)
        .Field("videoAdRewardAnim", &ResultScreenManager::videoAdRewardAnim)
        .Field("getButtonTransformDelta", &ResultScreenManager::getButtonTransformDelta)
        .Field("nextLevelButtonTransformDelta", &ResultScreenManager::nextLevelButtonTransformDelta)
        .Field("resultPageParticleController", &ResultScreenManager::resultPageParticleController)
        .Method("ButtonGet", &ResultScreenManager::ButtonGet)
        .Method("ButtonVideoAd", &ResultScreenManager::ButtonVideoAd)
        .Method("ButtonContinue", &ResultScreenManager::ButtonContinue)
        .Method("ButtonNextLevel", &ResultScreenManager::ButtonNextLevel);
    // Enable and Disable are the names to use for switching the particles by string.
    // ResultScreenManager has a field named resultPageParticleController, which differs from this
    // type name only in its first letter.
    registry.Register<ResultPageParticleController>("ResultPageParticleController")
        .Field("particleShootDelay", &ResultPageParticleController::particleShootDelay)
        .Field("deltaX", &ResultPageParticleController::deltaX)
        .Field("renderTextureObject", &ResultPageParticleController::renderTextureObject)
        .Method("Enable", &ResultPageParticleController::Enable)
        .Method("Disable", &ResultPageParticleController::Disable);
    // The type name follows the class's own spelling, Congraculation, and has to be written that
    // way wherever it is looked up by string. InvokeAnim is the only callable entry.
    registry.Register<CongraculationTitle>("CongraculationTitle")
        .Field("endGameAnim", &CongraculationTitle::endGameAnim)
        .Field("anims", &CongraculationTitle::anims)
        .Method("InvokeAnim", &CongraculationTitle::InvokeAnim);
}

// Adds each enum ahead of the components that have a matching field: DebugValueType before
// DebugValueChecker's debugValue, and SocialTypeEnum before SocialButton's socialType.
void RegisterDebugAndSharingTypes(engine::ComponentRegistry& registry) {
    // Each pair carries its own value, so the order of the list has no bearing on what a name
    // means. An enumerator added to the enum later has no name in the registry until a pair is
    // added here.
    registry.RegisterEnum<DebugValueType>("DebugValueType",
                                          {{"MARKETING_BUILD", DebugValueType::MARKETING_BUILD},
                                           {"HUD_ENABLED", DebugValueType::HUD_ENABLED},
                                           {"TELEPORT_ENABLED", DebugValueType::TELEPORT_ENABLED}});
    // The cast selects the AddCoins that takes no arguments and returns void. When a member
    // function is overloaded, its bare address does not say which one is meant and a template
    // cannot deduce it, so removing the cast would stop the build.
    registry.Register<DebugEnabler>("DebugEnabler")
        .Field("defaultDebugEnabled", &DebugEnabler::defaultDebugEnabled)
        .Field("defaultToggleValues", &DebugEnabler::defaultToggleValues)
        .Field("debugPanel", &DebugEnabler::debugPanel)
        .Field("debugToggles", &DebugEnabler::debugToggles)
        .Method("AddCoins", static_cast<void (DebugEnabler::*)()>(&DebugEnabler::AddCoins));
    // EnableEvent and DisableEvent are data members despite reading like actions, which is why
    // they are registered with Field. No method of this type can be called by name.
    registry.Register<DebugValueChecker>("DebugValueChecker")
        .Field("debugValue", &DebugValueChecker::debugValue)
        .Field("objects", &DebugValueChecker::objects)
        .Field("EnableEvent", &DebugValueChecker::EnableEvent)
        .Field("DisableEvent", &DebugValueChecker::DisableEvent);

    // OpenSharePanel needs the same kind of cast as AddCoins above: it picks the version without
    // parameters, so a caller that knows only the name has no argument to supply. Any version with
    // parameters stays reachable from C++ alone. The availableInAndroid field is registered on
    // every platform.
    registry.Register<ScreenshotController>("ScreenshotController")
        .Field("availableInAndroid", &ScreenshotController::availableInAndroid)
        .Field("screenshotContent", &ScreenshotController::screenshotContent)
        .Field("screenshotContentRotations", &ScreenshotController::screenshotContentRotations)
        .Field("screenshotCamera", &ScreenshotController::screenshotCamera)
        .Field("screenshotSize", &ScreenshotController::screenshotSize)
        .Field("targetTrans", &ScreenshotController::targetTrans)
        .Field("fileSettleTimeout", &ScreenshotController::fileSettleTimeout)
        .Method("OpenSharePanel", static_cast<void (ScreenshotController::*)()>(
                                      &ScreenshotController::OpenSharePanel));
    // This type registers no method, so its click handling is not offered by name. The controller
    // key also appears on SocialButton, where it belongs to that class's own member.
    registry.Register<ScreenshotButton>("ScreenshotButton")
        .Field("guiCamera", &ScreenshotButton::guiCamera)
        .Field("controller", &ScreenshotButton::controller)
        .Field("button", &ScreenshotButton::button);

    // The names are in capitals, as the enumerators are, whereas Board and AnimDirection use
    // lower-case first letters. NONE has an entry of its own, so the absence of a network can be
    // written by name like the other choices.
    registry.RegisterEnum<SocialTypeEnum>("SocialTypeEnum",
                                          {{"FACEBOOK", SocialTypeEnum::FACEBOOK},
                                           {"TWITTER", SocialTypeEnum::TWITTER},
                                           {"YOUTUBE", SocialTypeEnum::YOUTUBE},
                                           {"INSTAGRAM", SocialTypeEnum::INSTAGRAM},
                                           {"TUMBLR", SocialTypeEnum::TUMBLR},
                                           {"WEIBO", SocialTypeEnum::WEIBO},
                                           {"NONE", SocialTypeEnum::NONE}});
    // Web and Android app addresses are two separate fields. Nothing here ties their entries
    // together or checks that both cover the same networks.
    registry.Register<SocialController>("SocialController")
        .Field("webUrls", &SocialController::webUrls)
        .Field("appUrlsForAndroid", &SocialController::appUrlsForAndroid);
    // The button names a network through socialType and points at a controller through its own
    // field; the addresses themselves are registered on SocialController and not here.
    registry.Register<SocialButton>("SocialButton")
        .Field("socialType", &SocialButton::socialType)
        .Field("controller", &SocialButton::controller)
        .Field("button", &SocialButton::button);
}

// The screens around coming back and moving on: offline earnings, the result page's needle,
// the back key, the rate-me prompt and the popup.
void RegisterComebackTypes(engine::ComponentRegistry& registry) {
    // ButtonGet is a name shared with ResultScreenManager, but the advert action is ButtonWatchAd
    // here and ButtonVideoAd there. Likewise rewardTxts is plural on this type while the result
    // screen has a single rewardTxt, so strings copied between the two can miss.
    registry.Register<OfflineEarningsManager>("OfflineEarningsManager")
        .Field("currentMultiplier", &OfflineEarningsManager::currentMultiplier)
        .Field("boardsToCheckingVideo", &OfflineEarningsManager::boardsToCheckingVideo)
        .Field("ignoreOnBoards", &OfflineEarningsManager::ignoreOnBoards)
        .Field("rewardTxts", &OfflineEarningsManager::rewardTxts)
        .Field("videoRewardTxt", &OfflineEarningsManager::videoRewardTxt)
        .Field("multiplierTxt", &OfflineEarningsManager::multiplierTxt)
        .Field("earnedVideoRewardTxt", &OfflineEarningsManager::earnedVideoRewardTxt)
        .Field("earnedVideoRewardAnim", &OfflineEarningsManager::earnedVideoRewardAnim)
        .Method("ButtonGet", &OfflineEarningsManager::ButtonGet)
        .Method("ButtonWatchAd", &OfflineEarningsManager::ButtonWatchAd);
    // Everything registered is data: curves, texts, animations and lists of objects, with no
    // method to start or stop the needle by name. multiplierValues and multiplierTexts are
    // separate fields, and this registration does not check that their lengths agree. The keys
    // multiplierAnims and multiplierAnimNormalSpeed are close in spelling but name different
    // members.
    registry.Register<MultiplierIndicator>("MultiplierIndicator")
        .Field("multiplierValues", &MultiplierIndicator::multiplierValues)
        .Field("multiplierTexts", &MultiplierIndicator::multiplierTexts)
        .Field("animSpeedMultiplierCurve", &MultiplierIndicator::animSpeedMultiplierCurve)
        .Field("powerMultiplierIndexCurve", &MultiplierIndicator::powerMultiplierIndexCurve)
        .Field("indicatorRotateCurve", &MultiplierIndicator::indicatorRotateCurve)
        .Field("indicatorAlphaTargetCurve", &MultiplierIndicator::indicatorAlphaTargetCurve)
        .Field("indicatorRotateTrans", &MultiplierIndicator::indicatorRotateTrans)
        .Field("indicatorImagesParent", &MultiplierIndicator::indicatorImagesParent)
        .Field("fadeOutCount", &MultiplierIndicator::fadeOutCount)
        .Field("minMaxAlpha", &MultiplierIndicator::minMaxAlpha)
        .Field("multiplierAnims", &MultiplierIndicator::multiplierAnims)
        .Field("collectAnims", &MultiplierIndicator::collectAnims)
        .Field("multiplierAnimNormalSpeed", &MultiplierIndicator::multiplierAnimNormalSpeed)
        .Field("inputBlockers", &MultiplierIndicator::inputBlockers)
        .Field("defaultComponents", &MultiplierIndicator::defaultComponents)
        .Field("defaultObjects", &MultiplierIndicator::defaultObjects)
        .Field("indicatorObjects", &MultiplierIndicator::indicatorObjects);
    // Offers two settings and no method, so the back key's handling cannot be triggered through a
    // registered name.
    registry.Register<BackButtonHandler>("BackButtonHandler")
        .Field("unsubscribeOnClick", &BackButtonHandler::unsubscribeOnClick)
        .Field("itsAlternativeFor", &BackButtonHandler::itsAlternativeFor);
    // The keys in capitals look like constants but go through Field exactly as the lower-case ones
    // do, so they are data members with registered names. Showing and hiding the board are both
    // offered, along with one method for each of the three answers: rate, close and later.
    registry.Register<RateMeController>("RateMeController")
        .Field("rateMeWithStars", &RateMeController::rateMeWithStars)
        .Field("rateMeWithoutStars", &RateMeController::rateMeWithoutStars)
        .Field("ENABLE_RATE_ME", &RateMeController::ENABLE_RATE_ME)
        .Field("FIRST_RATE_ME_POPUP_ATTEMPT", &RateMeController::FIRST_RATE_ME_POPUP_ATTEMPT)
        .Field("RATE_ME_POPUP_ATTEMPT_INTERVAL", &RateMeController::RATE_ME_POPUP_ATTEMPT_INTERVAL)
        .Field("SHOW_RATE_POPUP_WITH_STARS", &RateMeController::SHOW_RATE_POPUP_WITH_STARS)
        .Method("ShowRateMeBoard", &RateMeController::ShowRateMeBoard)
        .Method("HideRateMeBoard", &RateMeController::HideRateMeBoard)
        .Method("ButtonRateUs", &RateMeController::ButtonRateUs)
        .Method("ButtonClose", &RateMeController::ButtonClose)
        .Method("ButtonLater", &RateMeController::ButtonLater);
    // The registered methods cover closing the popup and its two answers. No method that opens it
    // is registered, so opening is left to C++ code. The texts and the button contents are
    // separate fields: okText goes with buttonOkContent, and cancelText with buttonCancelContent.
    registry.Register<QuestionPopup>("QuestionPopup")
        .Field("useUpperCase", &QuestionPopup::useUpperCase)
        .Field("titleText", &QuestionPopup::titleText)
        .Field("messageText", &QuestionPopup::messageText)
        .Field("okText", &QuestionPopup::okText)
        .Field("cancelText", &QuestionPopup::cancelText)
        .Field("buttonOkContent", &QuestionPopup::buttonOkContent)
        .Field("buttonCancelContent", &QuestionPopup::buttonCancelContent)
        .Method("HidePopup", &QuestionPopup::HidePopup)
        .Method("ClickedOk", &QuestionPopup::ClickedOk)
        .Method("ClickedCancel", &QuestionPopup::ClickedCancel);
}

}  // namespace

// The helpers called at the end sit in the unnamed namespace, so no other source file can run them
// on their own. Taking the registry by reference means that every entry, whether made here or in a
// helper, lands in the caller's object.
void RegisterProgressionTypes(engine::ComponentRegistry& registry) {
    // The strings repeat the enumerators exactly, including the underscore in liveOps_playMenu and
    // liveOps_resultPage. Those two are values of their own beside playMenu and resultPage, so a
    // list that names only playMenu does not thereby name its liveOps counterpart.
    registry.RegisterEnum<Board>("Board", {{"none", Board::none},
                                           {"playMenu", Board::playMenu},
                                           {"gamePlay", Board::gamePlay},
                                           {"resultPage", Board::resultPage},
                                           {"offlineEarnings", Board::offlineEarnings},
                                           {"levelSelect", Board::levelSelect},
                                           {"waitForPM", Board::waitForPM},
                                           {"rateMe", Board::rateMe},
                                           {"carSelect", Board::carSelect},
                                           {"languages", Board::languages},
                                           {"liveOps_playMenu", Board::liveOps_playMenu},
                                           {"liveOps_resultPage", Board::liveOps_resultPage},
                                           {"settings", Board::settings},
                                           {"consent", Board::consent}});
    // Four fixed directions and custom. As with Board, the name is bound to the enumerator and not
    // to a number, so reordering the enum does not change what a name stands for.
    registry.RegisterEnum<AnimDirection>("AnimDirection", {{"up", AnimDirection::up},
                                                           {"down", AnimDirection::down},
                                                           {"right", AnimDirection::right},
                                                           {"left", AnimDirection::left},
                                                           {"custom", AnimDirection::custom}});

    // Two methods carry registered names that differ from their C++ names: "Show" leads to
    // ShowAnim and "Hide" to HideAnim. Looking for "ShowAnim" by string finds no entry made here,
    // and renaming the C++ functions needs no change to the strings. ShowImmediately and
    // HideImmediately keep their own names. The four On...Event members are data and so go through
    // Field.
    registry.Register<GuiRectAnim>("GuiRectAnim")
        .Field("myDirection", &GuiRectAnim::myDirection)
        .Field("useOppositeExitDirection", &GuiRectAnim::useOppositeExitDirection)
        .Field("hideOrDeltaPos", &GuiRectAnim::hideOrDeltaPos)
        .Field("speed", &GuiRectAnim::speed)
        .Field("hideImmediatelyAtAwake", &GuiRectAnim::hideImmediatelyAtAwake)
        .Field("showShowAnimAtAwake", &GuiRectAnim::showShowAnimAtAwake)
        .Field("disableObjectOnHide", &GuiRectAnim::disableObjectOnHide)
        .Field("dontChangeButton", &GuiRectAnim::dontChangeButton)
        .Field("zakladka", &GuiRectAnim::zakladka)
        .Field("relatedRectAnims", &GuiRectAnim::relatedRectAnims)
        .Field("relatedImageAnims", &GuiRectAnim::relatedImageAnims)
        .Field("relatedObjects", &GuiRectAnim::relatedObjects)
        .Field("OnShowStartEvent", &GuiRectAnim::OnShowStartEvent)
        .Field("OnShowEndEvent", &GuiRectAnim::OnShowEndEvent)
        .Field("OnHideStartEvent", &GuiRectAnim::OnHideStartEvent)
        .Field("OnHideEndEvent", &GuiRectAnim::OnHideEndEvent)
        .Field("fixFirstShow", &GuiRectAnim::fixFirstShow)
        .Method("Show", &GuiRectAnim::ShowAnim)
        .Method("Hide", &GuiRectAnim::HideAnim)
        .Method("ShowImmediately", &GuiRectAnim::ShowImmediately)
        .Method("HideImmediately", &GuiRectAnim::HideImmediately);
    // Show and Hide have the same registered names as on GuiRectAnim, but the version without
    // animation is ShowWithoutAnim here and ShowImmediately there. HideImmediately is the same on
    // both, so only the showing side needs a different string.
    registry.Register<GuiImageAnim>("GuiImageAnim")
        .Field("speed", &GuiImageAnim::speed)
        .Field("hideImmediatelyAtAwake", &GuiImageAnim::hideImmediatelyAtAwake)
        .Field("disableObjectOnHide", &GuiImageAnim::disableObjectOnHide)
        .Method("Show", &GuiImageAnim::Show)
        .Method("Hide", &GuiImageAnim::Hide)
        .Method("ShowWithoutAnim", &GuiImageAnim::ShowWithoutAnim)
        .Method("HideImmediately", &GuiImageAnim::HideImmediately);
    // SwitchToggle and ButtonClick are two separate entries, each bound to its own function. The
    // guiSpeedCurve key is also found on the car, level and language panels, and each of those
    // types has its own member behind it.
    registry.Register<GuiRectSwitcher>("GuiRectSwitcher")
        .Field("guiSpeedCurve", &GuiRectSwitcher::guiSpeedCurve)
        .Field("defaultValue", &GuiRectSwitcher::defaultValue)
        .Field("button", &GuiRectSwitcher::button)
        .Field("content", &GuiRectSwitcher::content)
        .Field("hideWithBoard", &GuiRectSwitcher::hideWithBoard)
        .Field("backgroundImageAnim", &GuiRectSwitcher::backgroundImageAnim)
        .Method("SwitchToggle", &GuiRectSwitcher::SwitchToggle)
        .Method("ButtonClick", &GuiRectSwitcher::ButtonClick);
    // The settings fall into channels: position, rotation, scale, alpha and object state, each
    // with a use switch. The first four also have a useOpposite switch, while object state has
    // none. Position has an x and a y curve but no z curve, whereas rotation and scale each have
    // one curve and three axis switches. The name "Enable" leads to EnableForwards, so that C++
    // name is not a key; EnableReverse is registered under its own name.
    registry.Register<AnimatedObject>("AnimatedObject")
        .Field("OnAnimationStartEvent", &AnimatedObject::OnAnimationStartEvent)
        .Field("OnAnimationEndEvent", &AnimatedObject::OnAnimationEndEvent)
        .Field("OnAnimationRevertStartEvent", &AnimatedObject::OnAnimationRevertStartEvent)
        .Field("OnAnimationRevertEndEvent", &AnimatedObject::OnAnimationRevertEndEvent)
        .Field("speed", &AnimatedObject::speed)
        .Field("globalCurveMultiplier", &AnimatedObject::globalCurveMultiplier)
        .Field("showOnEnableDisable", &AnimatedObject::showOnEnableDisable)
        .Field("startOnlyWhenNotPlaying", &AnimatedObject::startOnlyWhenNotPlaying)
        .Field("animDuration", &AnimatedObject::animDuration)
        .Field("deltaStartTime", &AnimatedObject::deltaStartTime)
        .Field("loop", &AnimatedObject::loop)
        .Field("useIndependentTime", &AnimatedObject::useIndependentTime)
        .Field("usePosition", &AnimatedObject::usePosition)
        .Field("useOppositePosition", &AnimatedObject::useOppositePosition)
        .Field("xPositionCurveAdd", &AnimatedObject::xPositionCurveAdd)
        .Field("yPositionCurveAdd", &AnimatedObject::yPositionCurveAdd)
        .Field("positionCurveMultiplier", &AnimatedObject::positionCurveMultiplier)
        .Field("useRotation", &AnimatedObject::useRotation)
        .Field("useRotateX", &AnimatedObject::useRotateX)
        .Field("useRotateY", &AnimatedObject::useRotateY)
        .Field("useRotateZ", &AnimatedObject::useRotateZ)
        .Field("useOppositeRotation", &AnimatedObject::useOppositeRotation)
        .Field("rotationCurveAdd", &AnimatedObject::rotationCurveAdd)
        .Field("rotationCurveMultiplier", &AnimatedObject::rotationCurveMultiplier)
        .Field("useScale", &AnimatedObject::useScale)
        .Field("useOppositeScale", &AnimatedObject::useOppositeScale)
        .Field("useScaleX", &AnimatedObject::useScaleX)
        .Field("useScaleY", &AnimatedObject::useScaleY)
        .Field("useScaleZ", &AnimatedObject::useScaleZ)
        .Field("scaleCurve", &AnimatedObject::scaleCurve)
        .Field("scaleCurveMultiplier", &AnimatedObject::scaleCurveMultiplier)
        .Field("useAlpha", &AnimatedObject::useAlpha)
        .Field("useOppositeAlpha", &AnimatedObject::useOppositeAlpha)
        .Field("alphaCurve", &AnimatedObject::alphaCurve)
        .Field("alphaCurveMultiplier", &AnimatedObject::alphaCurveMultiplier)
        .Field("useObjectState", &AnimatedObject::useObjectState)
        .Field("stateObject", &AnimatedObject::stateObject)
        .Field("stateCurve", &AnimatedObject::stateCurve)
        .Method("Enable", &AnimatedObject::EnableForwards)
        .Method("EnableReverse", &AnimatedObject::EnableReverse)
        .Method("Disable", &AnimatedObject::Disable)
        .Method("SetStartPosition", &AnimatedObject::SetStartPosition)
        .Method("SetEndPosition", &AnimatedObject::SetEndPosition);

    // Compared with ScaleButton, this adds SwitchRotateDirection and fields such as angleZ,
    // playOnce and flipRotation. curveDuration, deltaStartTime and useIndependentTime are spelled
    // alike on both. AnimatedObject has the last two as well but calls its length animDuration.
    registry.Register<RotateButton>("RotateButton")
        .Field("curveMultiplier", &RotateButton::curveMultiplier)
        .Field("angleZ", &RotateButton::angleZ)
        .Field("curveDuration", &RotateButton::curveDuration)
        .Field("deltaStartTime", &RotateButton::deltaStartTime)
        .Field("speed", &RotateButton::speed)
        .Field("useIndependentTime", &RotateButton::useIndependentTime)
        .Field("playOnce", &RotateButton::playOnce)
        .Field("flipRotation", &RotateButton::flipRotation)
        .Method("Enable", &RotateButton::Enable)
        .Method("Disable", &RotateButton::Disable)
        .Method("Reset", &RotateButton::Reset)
        .Method("SwitchRotateDirection", &RotateButton::SwitchRotateDirection);

    // Spelling varies within this one type: the field is controllsAnims with a double l, while the
    // method is HideControls with a single one. Each string equals its member's name, so both
    // forms have to be kept when writing them by hand. The immediate pair is ShowWithoutAnim and
    // HideImmediately, as on GuiImageAnim.
    registry.Register<BoardAnim>("BoardAnim")
        .Field("OnShowEvent", &BoardAnim::OnShowEvent)
        .Field("OnHideEvent", &BoardAnim::OnHideEvent)
        .Field("setZeroAtAwake", &BoardAnim::setZeroAtAwake)
        .Field("dontHideOther", &BoardAnim::dontHideOther)
        .Field("guiRectAnims", &BoardAnim::guiRectAnims)
        .Field("guiImageAnims", &BoardAnim::guiImageAnims)
        .Field("controllsAnims", &BoardAnim::controllsAnims)
        .Field("videoButtonAnims", &BoardAnim::videoButtonAnims)
        .Field("additionalControlAnimParent", &BoardAnim::additionalControlAnimParent)
        .Field("boardObjects", &BoardAnim::boardObjects)
        .Field("cacheBonusTypes", &BoardAnim::cacheBonusTypes)
        .Field("videoCacheInterval", &BoardAnim::videoCacheInterval)
        .Method("Show", &BoardAnim::Show)
        .Method("ShowWithoutAnim", &BoardAnim::ShowWithoutAnim)
        .Method("Hide", &BoardAnim::Hide)
        .Method("HideImmediately", &BoardAnim::HideImmediately)
        .Method("HideControls", &BoardAnim::HideControls);
    // HideControlls has a double l and HideControlsImmediately a single one, and BoardAnim's own
    // method is HideControls. A string meant for one of the two types does not work for the other.
    // No method that shows a board is registered here.
    registry.Register<BoardManager>("BoardManager")
        .Field("boards", &BoardManager::boards)
        .Method("HideControlls", &BoardManager::HideControlls)
        .Method("HideControlsImmediately", &BoardManager::HideControlsImmediately);
    // The click action is called Clicked on this type, not ButtonClicked as on the car and level
    // buttons.
    registry.Register<LanguageButton>("LanguageButton")
        .Field("button", &LanguageButton::button)
        .Field("toggle", &LanguageButton::toggle)
        .Field("title", &LanguageButton::title)
        .Field("toUpper", &LanguageButton::toUpper)
        .Method("Clicked", &LanguageButton::Clicked);
    // Shares guiSpeedCurve, originButton and scrollRect with the car and level panels, but its
    // methods are named differently: RefreshView instead of RefreshButtons, and ClickedButtonBack
    // instead of LevelSelectPanel's ClickBackButton.
    registry.Register<LanguagesPanel>("LanguagesPanel")
        .Field("guiSpeedCurve", &LanguagesPanel::guiSpeedCurve)
        .Field("originButton", &LanguagesPanel::originButton)
        .Field("backOnClick", &LanguagesPanel::backOnClick)
        .Field("showOnFirstLaunch", &LanguagesPanel::showOnFirstLaunch)
        .Field("languageOrder", &LanguagesPanel::languageOrder)
        .Field("scrollRect", &LanguagesPanel::scrollRect)
        .Field("ignoreBoardToHide", &LanguagesPanel::ignoreBoardToHide)
        .Method("ClickedButtonBack", &LanguagesPanel::ClickedButtonBack)
        .Method("RefreshView", &LanguagesPanel::RefreshView);
    // Offers two conditions as data and no methods. Whether both have to hold at once is decided
    // in the class and not by this registration.
    registry.Register<CommonBoardElement>("CommonBoardElement")
        .Field("showFromGameAttempts", &CommonBoardElement::showFromGameAttempts)
        .Field("showOnBoards", &CommonBoardElement::showOnBoards);

    // The speed key recurs on GuiRectAnim, GuiImageAnim, AnimatedObject and RotateButton. Here it
    // stands beside a separate translateSpeed, so changing one leaves the other as it was.
    registry.Register<HitPointAnim>("HitPointAnim")
        .Field("speed", &HitPointAnim::speed)
        .Field("translateSpeed", &HitPointAnim::translateSpeed)
        .Field("txt", &HitPointAnim::txt)
        .Field("img", &HitPointAnim::img);
    // Saving, doubling the coins and playing the not-enough-coins animation can be called by name.
    // No entry adds or spends a given amount. The field dontEnoughCoinsAnim and the method
    // PlayDontEnoughCoinsAnim are separate entries, one for the data and one for the action.
    registry.Register<CoinsManager>("CoinsManager")
        .Field("dontEnoughCoinsAnim", &CoinsManager::dontEnoughCoinsAnim)
        .Field("coinsTxts", &CoinsManager::coinsTxts)
        .Field("coinsTxtsAnims", &CoinsManager::coinsTxtsAnims)
        .Field("spendCoinsAnim", &CoinsManager::spendCoinsAnim)
        .Method("Save", &CoinsManager::Save)
        .Method("PlayDontEnoughCoinsAnim", &CoinsManager::PlayDontEnoughCoinsAnim)
        .Method("DoubleCoins", &CoinsManager::DoubleCoins);
    // A plain group of values, registered before CarParameterManager, which has minParameters,
    // maxParameters and max200Parameters among its fields. A value added to the struct has no name
    // in the registry until a Field line is added here.
    registry.RegisterStruct<CarParameters>("CarParameters")
        .Field("frictionSlip", &CarParameters::frictionSlip)
        .Field("frictionValue", &CarParameters::frictionValue)
        .Field("torque", &CarParameters::torque)
        .Field("accelerationBoost", &CarParameters::accelerationBoost)
        .Field("flyingBoost", &CarParameters::flyingBoost)
        .Field("flyingBoostTime", &CarParameters::flyingBoostTime)
        .Field("jumpBoost", &CarParameters::jumpBoost)
        .Field("coinsMultiplier", &CarParameters::coinsMultiplier)
        .Field("offlineEarning", &CarParameters::offlineEarning)
        .Field("startTimeScale", &CarParameters::startTimeScale);
    // The key dontEnoughCoinsAnim also exists on CoinsManager. The two entries point at members of
    // different classes, so setting one does not set the other. forCoins, forVideoAd and
    // maxLevelContent are three independent fields, and nothing here makes them exclude one
    // another.
    registry.Register<UpgradeButton>("UpgradeButton")
        .Field("dontEnoughCoinsAnim", &UpgradeButton::dontEnoughCoinsAnim)
        .Field("coinValueTxt", &UpgradeButton::coinValueTxt)
        .Field("levelValueTxt", &UpgradeButton::levelValueTxt)
        .Field("forCoins", &UpgradeButton::forCoins)
        .Field("forVideoAd", &UpgradeButton::forVideoAd)
        .Field("maxLevelContent", &UpgradeButton::maxLevelContent)
        .Field("notificationPos", &UpgradeButton::notificationPos)
        .Field("rotateButton", &UpgradeButton::rotateButton)
        .Method("ButtonAction", &UpgradeButton::ButtonAction);
    // The upgrades come in three groups, engine, tires and offline earnings, each with steps, a
    // value and a button. The wording shifts within the last group: offlineEarningsUpgradeSteps is
    // plural but offlineEarningVal is singular. The reward methods are named Engine, Boost and
    // Bonus, so they do not match the group names one for one; check the method itself before
    // wiring a reward to an upgrade.
    registry.Register<CarParameterManager>("CarParameterManager")
        .Field("priceCurve", &CarParameterManager::priceCurve)
        .Field("timeScaleCurve", &CarParameterManager::timeScaleCurve)
        .Field("minParameters", &CarParameterManager::minParameters)
        .Field("maxParameters", &CarParameterManager::maxParameters)
        .Field("max200Parameters", &CarParameterManager::max200Parameters)
        .Field("engineUpgradeSteps", &CarParameterManager::engineUpgradeSteps)
        .Field("tiresUpgradeSteps", &CarParameterManager::tiresUpgradeSteps)
        .Field("offlineEarningsUpgradeSteps", &CarParameterManager::offlineEarningsUpgradeSteps)
        .Field("engineVal", &CarParameterManager::engineVal)
        .Field("tiresVal", &CarParameterManager::tiresVal)
        .Field("offlineEarningVal", &CarParameterManager::offlineEarningVal)
        .Field("engineUpgradeButton", &CarParameterManager::engineUpgradeButton)
        .Field("tiresUpgradeButton", &CarParameterManager::tiresUpgradeButton)
        .Field("offlineEarningsUpgradeButton", &CarParameterManager::offlineEarningsUpgradeButton)
        .Field("levelUpAnim", &CarParameterManager::levelUpAnim)
        .Method("UpdateBoard", &CarParameterManager::UpdateBoard)
        .Method("AddVideoEngineReward", &CarParameterManager::AddVideoEngineReward)
        .Method("AddVideoBoostReward", &CarParameterManager::AddVideoBoostReward)
        .Method("AddVideoBonusReward", &CarParameterManager::AddVideoBonusReward);

    // This type and the next are registered by name alone, with no fields to set and no methods to
    // call through the registry.
    registry.Register<ApplicationPauseHelper>("ApplicationPauseHelper");
    registry.Register<EventSystemController>("EventSystemController");
    // These calls add further types and return nothing, so no result is passed from one to the
    // next. A new helper has to be called from here as well, since defining it alone registers
    // nothing.
    RegisterCarRosterTypes(registry);
    RegisterRunResultTypes(registry);
    RegisterDebugAndSharingTypes(registry);
    RegisterComebackTypes(registry);
    // Brings in the car-select and level-select types and the button effects from their own source
    // file. Without this call those types would be missing for any caller that relies on
    // RegisterProgressionTypes alone.
    RegisterChoosingTypes(registry);
}

}  // namespace game
