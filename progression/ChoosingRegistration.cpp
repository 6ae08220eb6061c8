/*
 * Gives the component registry string names for the types behind choosing a car or a level, and
 * for button effects and the boost bar. Each chained call pairs a string with a pointer to a
 * member, which ties the name to that piece of data or that function. RegisterChoosingTypes is the
 * entry point and hands one registry to three file-local helpers, which keep no state of their
 * own. Strings and C++ names are independent: renaming only the member stops the build here, while
 * a changed string still compiles.
 */
#include "progression/ChoosingRegistration.h"

#include "gameplay/levels/LevelSelectController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/carselect/CarSelectButton.h"
#include "progression/carselect/CarSelectPanel.h"
#include "progression/carselect/CarValueBar.h"
#include "progression/carselect/ColorState.h"
#include "progression/carselect/UnlockCarNotification.h"
#include "progression/levelselect/LevelSelectButton.h"
#include "progression/levelselect/LevelSelectPanel.h"
#include "progression/points/BoostBar.h"
#include "progression/widgets/ButtonBlink.h"
#include "progression/widgets/ButtonState.h"
#include "progression/widgets/GuiRectAnim.h"
#include "progression/widgets/LayoutFitterToggle.h"
#include "progression/widgets/PlatformActivator.h"
#include "progression/widgets/Rotate.h"
#include "progression/widgets/ScaleButton.h"
#include "progression/widgets/VideoContentEnabler.h"

namespace game {

namespace {

void RegisterCarSelectTypes(engine::ComponentRegistry& registry) {
    // RegisterStruct is used for types that are described by fields alone; types with callable
    // methods go through Register. ColorState and CarValueBar come before the car-select
    // components below.
    registry.RegisterStruct<ColorState>("ColorState")
        .Field("normalColor", &ColorState::normalColor)
        .Field("lockedColor", &ColorState::lockedColor)
        .Field("useSpecialColors", &ColorState::useSpecialColors)
        .Field("specialNormalColor", &ColorState::specialNormalColor)
        .Field("specialLockedColor", &ColorState::specialLockedColor)
        .Field("images", &ColorState::images);
    // The two bounds are separate fields, and nothing here checks that the minimum lies below the
    // maximum.
    registry.RegisterStruct<CarValueBar>("CarValueBar")
        .Field("minProgressBarValue", &CarValueBar::minProgressBarValue)
        .Field("maxProgressBarValue", &CarValueBar::maxProgressBarValue)
        .Field("progressBar", &CarValueBar::progressBar)
        .Field("progressText", &CarValueBar::progressText)
        .Field("coloredImages", &CarValueBar::coloredImages);
    // ButtonClickedEvent is a data member and goes through Field, while ButtonClicked is a
    // function and goes through Method. The strings differ only by the suffix, so take care not to
    // mix them up.
    registry.Register<CarSelectButton>("CarSelectButton")
        .Field("title", &CarSelectButton::title)
        .Field("carImage", &CarSelectButton::carImage)
        .Field("button", &CarSelectButton::button)
        .Field("unlockColor", &CarSelectButton::unlockColor)
        .Field("lockedColor", &CarSelectButton::lockedColor)
        .Field("unlockedContent", &CarSelectButton::unlockedContent)
        .Field("lockedContent", &CarSelectButton::lockedContent)
        .Field("temporaryLockedContent", &CarSelectButton::temporaryLockedContent)
        .Field("temporaryUnlockedContent", &CarSelectButton::temporaryUnlockedContent)
        .Field("videoIcon", &CarSelectButton::videoIcon)
        .Field("valueBars", &CarSelectButton::valueBars)
        .Field("specialObjects", &CarSelectButton::specialObjects)
        .Field("moreCoinsBadges", &CarSelectButton::moreCoinsBadges)
        .Field("boostBadges", &CarSelectButton::boostBadges)
        .Field("boostLabels", &CarSelectButton::boostLabels)
        .Field("ButtonClickedEvent", &CarSelectButton::ButtonClickedEvent)
        .Method("ButtonClicked", &CarSelectButton::ButtonClicked)
        .Method("TryCarByVideo", &CarSelectButton::TryCarByVideo);
    // RefreshButtons is also a name on LevelSelectPanel, where it leads to that class's own
    // function. A method name means something only together with its type.
    registry.Register<CarSelectPanel>("CarSelectPanel")
        .Field("guiSpeedCurve", &CarSelectPanel::guiSpeedCurve)
        .Field("originButton", &CarSelectPanel::originButton)
        .Field("specialCarsOrder", &CarSelectPanel::specialCarsOrder)
        .Field("scrollRect", &CarSelectPanel::scrollRect)
        .Method("RefreshButtons", &CarSelectPanel::RefreshButtons);
    // Hiding and clicking are registered, but no method that shows the notification is, so showing
    // it is not offered by name.
    registry.Register<UnlockCarNotification>("UnlockCarNotification")
        .Field("notificationAnim", &UnlockCarNotification::notificationAnim)
        .Field("notificationImage", &UnlockCarNotification::notificationImage)
        .Method("HideNotification", &UnlockCarNotification::HideNotification)
        .Method("NotificationClicked", &UnlockCarNotification::NotificationClicked);
}

void RegisterLevelSelectTypes(engine::ComponentRegistry& registry) {
    // Several keys match those of CarSelectButton, such as title, unlockColor and lockedContent,
    // but the picture is levelImage here and carImage there. The two sets are not interchangeable.
    registry.Register<LevelSelectButton>("LevelSelectButton")
        .Field("ButtonClickedEvent", &LevelSelectButton::ButtonClickedEvent)
        .Field("title", &LevelSelectButton::title)
        .Field("button", &LevelSelectButton::button)
        .Field("levelImage", &LevelSelectButton::levelImage)
        .Field("unlockColor", &LevelSelectButton::unlockColor)
        .Field("lockedColor", &LevelSelectButton::lockedColor)
        .Field("lockedContent", &LevelSelectButton::lockedContent)
        .Field("unlockedContent", &LevelSelectButton::unlockedContent)
        .Field("comingSoonContent", &LevelSelectButton::comingSoonContent)
        .Field("hideLockedContentOnComingSoon", &LevelSelectButton::hideLockedContentOnComingSoon)
        .Method("ButtonClicked", &LevelSelectButton::ButtonClicked);
    // Unlike CarSelectPanel, this panel also registers a back action, under the name
    // ClickBackButton.
    registry.Register<LevelSelectPanel>("LevelSelectPanel")
        .Field("guiSpeedCurve", &LevelSelectPanel::guiSpeedCurve)
        .Field("originButton", &LevelSelectPanel::originButton)
        .Field("levelManager", &LevelSelectPanel::levelManager)
        .Field("scrollRect", &LevelSelectPanel::scrollRect)
        .Method("RefreshButtons", &LevelSelectPanel::RefreshButtons)
        .Method("ClickBackButton", &LevelSelectPanel::ClickBackButton);
}

void RegisterButtonEffectTypes(engine::ComponentRegistry& registry) {
    // Position and scale each have a switch, usePosition and useScale, beside their up and down
    // values. The upObjects and downObjects lists have no such switch among the registered fields.
    registry.Register<ButtonState>("ButtonState")
        .Field("moved", &ButtonState::moved)
        .Field("usePosition", &ButtonState::usePosition)
        .Field("upPosition", &ButtonState::upPosition)
        .Field("downPosition", &ButtonState::downPosition)
        .Field("useScale", &ButtonState::useScale)
        .Field("upScale", &ButtonState::upScale)
        .Field("downScale", &ButtonState::downScale)
        .Field("upObjects", &ButtonState::upObjects)
        .Field("downObjects", &ButtonState::downObjects);
    // Enable, Disable and Reset are registered under the same names on RotateButton, so the two
    // effects can be driven by the same strings.
    registry.Register<ScaleButton>("ScaleButton")
        .Field("animCurve", &ScaleButton::animCurve)
        .Field("curveDuration", &ScaleButton::curveDuration)
        .Field("deltaStartTime", &ScaleButton::deltaStartTime)
        .Field("useIndependentTime", &ScaleButton::useIndependentTime)
        .Method("Enable", &ScaleButton::Enable)
        .Method("Disable", &ScaleButton::Disable)
        .Method("Reset", &ScaleButton::Reset);
    // Only settings are registered: Rotate can be configured by name, but no method is offered to
    // start or stop it.
    registry.Register<Rotate>("Rotate")
        .Field("rotateSpeed", &Rotate::rotateSpeed)
        .Field("local", &Rotate::local)
        .Field("random", &Rotate::random);
    registry.Register<ButtonBlink>("ButtonBlink")
        .Field("blinkInterval", &ButtonBlink::blinkInterval);
    registry.Register<LayoutFitterToggle>("LayoutFitterToggle")
        .Field("refreshOnEnable", &LayoutFitterToggle::refreshOnEnable);
    // The fields configure the check, and the two methods are the actions offered by name.
    registry.Register<VideoContentEnabler>("VideoContentEnabler")
        .Field("showOnEnableDisable", &VideoContentEnabler::showOnEnableDisable)
        .Field("videoContents", &VideoContentEnabler::videoContents)
        .Field("hideWhenLoading", &VideoContentEnabler::hideWhenLoading)
        .Field("videoType", &VideoContentEnabler::videoType)
        .Field("videoCacheInterval", &VideoContentEnabler::videoCacheInterval)
        .Method("StartCheckingVideo", &VideoContentEnabler::StartCheckingVideo)
        .Method("HideVideoContent", &VideoContentEnabler::HideVideoContent);
    // Both platform fields are registered whatever the build target, as no conditional compilation
    // surrounds them.
    registry.Register<PlatformActivator>("PlatformActivator")
        .Field("iOS", &PlatformActivator::iOS)
        .Field("Android", &PlatformActivator::Android)
        .Method("CheckActivation", &PlatformActivator::CheckActivation);
    // This type has no registered fields or methods, only its name. The string repeats the class's
    // spelling, so a search for PlatformActivator does not find it.
    registry.Register<PlatfromActivatorChecker>("PlatfromActivatorChecker");
    registry.Register<BoostBar>("BoostBar").Field("fillImage", &BoostBar::fillImage);
}

}  // namespace

// RegisterProgressionTypes calls this as its last step, so code that runs that function gets these
// types without a second call.
void RegisterChoosingTypes(engine::ComponentRegistry& registry) {
    RegisterCarSelectTypes(registry);
    RegisterLevelSelectTypes(registry);
    RegisterButtonEffectTypes(registry);
}

}  // namespace game
