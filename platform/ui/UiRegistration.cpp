/*
 * Tells the component registry how scene data maps to the toolkit's types: enumeration names to
 * values, and field names to pointers to members. RegisterUiTypes does it in one pass,
 * enumerations and the one struct first, then components, with each base registered before the
 * types that name it in Inherits. The strings are the scene format, so a member can be renamed
 * freely while a changed string changes which data is understood. Some pointers reach private
 * members, as in Text and Toggle, which make RegisterUiTypes a friend.
 */
#include "platform/ui/UiRegistration.h"

#include <memory>

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/OptionalFieldCodec.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ui {

namespace {
// Shared by the horizontal and vertical groups so both accept the same fields; Group must have all
// the members named here, or the instantiation does not compile.
template <class Group>
void RegisterLayoutGroup(engine::ComponentRegistry& registry, const char* name) {
    // `&Group::padding` also finds a member inherited from a base class; its type is then a
    // pointer to a member of that base, which Field has to accept.
    registry.Register<Group>(name)
        .Field("padding", &Group::padding)
        .Field("childAlignment", &Group::childAlignment)
        .Field("spacing", &Group::spacing)
        .Field("childForceExpandWidth", &Group::childForceExpandWidth)
        .Field("childForceExpandHeight", &Group::childForceExpandHeight)
        .Field("childControlWidth", &Group::childControlWidth)
        .Field("childControlHeight", &Group::childControlHeight)
        .Field("childScaleWidth", &Group::childScaleWidth)
        .Field("childScaleHeight", &Group::childScaleHeight)
        .Field("reverseArrangement", &Group::reverseArrangement);
}
}  // namespace

void RegisterUiTypes(engine::ComponentRegistry& registry) {
    // Each name is paired with its enumerator, not its number, so this table survives a reordering
    // of TextAnchor; TextPainter, which does arithmetic on the values, does not.
    registry.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                     {"UpperCenter", TextAnchor::UpperCenter},
                                                     {"UpperRight", TextAnchor::UpperRight},
                                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                                     {"MiddleRight", TextAnchor::MiddleRight},
                                                     {"LowerLeft", TextAnchor::LowerLeft},
                                                     {"LowerCenter", TextAnchor::LowerCenter},
                                                     {"LowerRight", TextAnchor::LowerRight}});
    registry.RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                                   {"Bold", FontStyle::Bold},
                                                   {"Italic", FontStyle::Italic},
                                                   {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // "Overflow" is a name both in this enumeration and in the next; they are different types, so
    // each gets a table of its own.
    registry.RegisterEnum<HorizontalWrapMode>(
        "HorizontalWrapMode",
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    registry.RegisterEnum<VerticalWrapMode>(
        "VerticalWrapMode",
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    // Canvas::ScreenMatchMode is registered without its Canvas prefix, as FitMode below is without
    // ContentSizeFitter.
    registry.RegisterEnum<Canvas::ScreenMatchMode>(
        "ScreenMatchMode", {{"MatchWidthOrHeight", Canvas::ScreenMatchMode::MatchWidthOrHeight},
                            {"Expand", Canvas::ScreenMatchMode::Expand}});
    // The nested Image::Type goes by "ImageType" here, not by its bare C++ name.
    registry.RegisterEnum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple},
                                                     {"Sliced", Image::Type::Sliced},
                                                     {"Tiled", Image::Type::Tiled},
                                                     {"Filled", Image::Type::Filled}});
    registry.RegisterEnum<ContentSizeFitter::FitMode>(
        "FitMode", {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                    {"MinSize", ContentSizeFitter::FitMode::MinSize},
                    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    registry.RegisterStruct<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);

    // The factory sets placement_ before handing the element back, so `anchoredPosition` has a
    // value even when the data leaves it out. The unary plus turns the captureless lambda into a
    // plain function pointer.
    registry.Register<RectTransform>("RectTransform")
        .CreatedBy(+[] {
            auto element = std::make_unique<RectTransform>();
            element->placement_ = engine::Vector2{};
            return element;
        })
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("anchoredPosition", &RectTransform::placement_);
    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    // Registered in its own right and as the base that Image, RawImage and Text name in Inherits,
    // so a change to these fields concerns all of them.
    registry.Register<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // "type" and "imageType" both lead to the same member, and "fillAmount" leads straight to
    // fillAmount_ rather than to a setter.
    registry.Register<Image>("Image")
        .Inherits<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        // "type" names the component in scene data, so data sets the image type by this name.
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillAmount", &Image::fillAmount_);
    registry.Register<RawImage>("RawImage")
        .Inherits<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvPosition", &RawImage::uvPosition)
        .Field("uvSize", &RawImage::uvSize);
    // Data fills text_, fontName_ and fontSize_ through member pointers, so SetText and
    // SetFontSize are not involved. "font" takes a name, not a Font; the font object is held in
    // font_, which has no entry. SetText is also registered as a method under its own name; being
    // virtual, it runs the override when the object is of a derived class that has one.
    registry.Register<Text>("Text")
        .Inherits<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::fontName_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Method("SetText", &Text::SetText);

    registry.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic);
    registry.Register<Button>("Button").Inherits<Selectable>().Field("onClick", &Button::onClick);
    // "isOn" leads to isOn_ itself, so setting it raises no event; Toggle::Start later brings the
    // check mark into line. onValueChanged has no entry here, while onToggled can be wired from
    // data.
    registry.Register<Toggle>("Toggle")
        .Inherits<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onToggled", &Toggle::onToggled);
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);

    RegisterLayoutGroup<HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    RegisterLayoutGroup<VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
    registry.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    // Here the scene names differ from the members: "minWidth" sets minWidthValue, "ignoreLayout"
    // sets ignoreLayoutFlag and "layoutPriority" sets priority.
    registry.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayoutFlag)
        .Field("minWidth", &LayoutElement::minWidthValue)
        .Field("minHeight", &LayoutElement::minHeightValue)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Field("layoutPriority", &LayoutElement::priority);

    // These three are registered by name alone, with no fields for data to set.
    registry.Register<EventSystem>("EventSystem");
    registry.Register<StandaloneInputModule>("StandaloneInputModule");
    registry.Register<BaseInput>("BaseInput");
}

}  // namespace ui
