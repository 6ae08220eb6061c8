/*
 * Opens the native privacy dialog through the Java bridge and turns the player's acceptance into a
 * consent result. Show keeps the promise and the asked states, sets up the proxy object that hears
 * from the dialog, and sends the dialog its texts and addresses. The proxy's PopupClosed event
 * leads to OnPopupClosed, which grants the asked states and completes the promise. The promise
 * pointer doubles as the busy flag: it is set from Show until the dialog is accepted or fails to
 * open.
 */
#include "monetization/consent/views/PrivacyPolicyView.h"

#include <exception>
#include <string>

#include "framework/config/Config.h"
#include "framework/core/Core.h"
#include "framework/core/ILocalizationService.h"
#include "framework/logging/Log.h"
#include "framework/native/NativeProxyUtility.h"
#include "monetization/consent/views/PrivacyPolicyViewConfigNode.h"
#include "monetization/consent/views/PrivacyPolicyViewController.h"
#include "monetization/identity/IApplicationMetadataService.h"
#include "platform/native/JavaBridge.h"

namespace game {

using framework::Log;

namespace {

// TextsOf fills this by position, and since all members are strings, a changed order here would
// still compile and put texts in the wrong places.
struct PopupTexts {
    std::string title;
    std::string content;
    std::string privacyPolicyButtonLabel;
    std::string termsOfServiceButtonLabel;
    std::string acknowledgeButtonLabel;
    std::string cancelMessage;
};

// The translation of `key`, or the fixed text while the key has none.
std::string TextOf(framework::ILocalizationService& localization, const std::string& key,
                   const std::string& fixed) {
    std::string value;
    return localization.TryGetString(key, value) ? value : fixed;
}

// The node's fixed texts serve as the fallback for the whole set and for each text alone. If only
// "pp_popup_title" has no translation, the title reads "Important Notice" by default while the
// other five texts are still translated.
PopupTexts TextsOf(const PrivacyPolicyViewConfigNode& node) {
    PopupTexts fixed{node.popupTitleText,
                     node.popupContentText,
                     node.privacyPolicyButtonLabelText,
                     node.termsOfServiceButtonLabelText,
                     node.acknowledgeButtonLabelText,
                     node.cancelMessageText};
    if (!node.useLocalizationModule) {
        return fixed;
    }
    framework::ILocalizationService* localization = framework::Core::Localization();
    // A missing service is logged as a setup mistake, but the dialog still gets its fixed texts.
    if (localization == nullptr) {
        Log::Error(
            "There is no Localization module in the project. Check your Privacy Policy View "
            "Config Node.");
        return fixed;
    }
    return {TextOf(*localization, node.popupTitleKey, fixed.title),
            TextOf(*localization, node.popupContentKey, fixed.content),
            TextOf(*localization, node.privacyPolicyButtonLabelKey, fixed.privacyPolicyButtonLabel),
            TextOf(*localization, node.termsOfServiceButtonLabelKey,
                   fixed.termsOfServiceButtonLabel),
            TextOf(*localization, node.acknowledgeButtonLabelKey, fixed.acknowledgeButtonLabel),
            TextOf(*localization, node.cancelMessageKey, fixed.cancelMessage)};
}

}  // namespace

PrivacyPolicyView::~PrivacyPolicyView() {
    // A promise still held means the dialog is open, so its proxy and connection remain. The
    // handler captures this view and must not outlive it.
    if (taskCompletionSource_) {
        Release();
    }
}

framework::Future<ConsentViewResult> PrivacyPolicyView::Show(
    const std::vector<ConsentState>& states) {
    // The second caller gets a completed future with an error. Replacing the promise instead would
    // leave the first caller without an answer.
    if (taskCompletionSource_) {
        return framework::Future<ConsentViewResult>::FromResult(
            ConsentViewResult(std::string("Can't show multiple consent screens at once")));
    }
    taskCompletionSource_ = std::make_unique<framework::Promise<ConsentViewResult>>();
    // Taken before the native calls, because an acceptance or an exception during them moves the
    // promise out of the member.
    framework::Future<ConsentViewResult> result = taskCompletionSource_->GetFuture();
    // Copied, since the acceptance can come long after the caller's list is gone.
    asked_ = states;
    auto* controller = framework::NativeProxyUtility::GetOrAddNativeProxy<
        PrivacyPolicyViewController>(ProxyObjectName);
    // Connected before the dialog opens, so that an early acceptance is not missed.
    popupClosed_ = controller->PopupClosed.Connect([this] { OnPopupClosed(); });

    const auto* metadata = framework::Core::GetService<IApplicationMetadataService>();
    const std::string privacyPolicyUrl = metadata ? metadata->GetPrivacyPolicyUrl() : "";
    const std::string termsOfServiceUrl = metadata ? metadata->GetTermsOfServiceUrl() : "";
    const auto& config = framework::Core::Config();
    std::shared_ptr<PrivacyPolicyViewConfigNode> node =
        config ? config->GetConfigNode<PrivacyPolicyViewConfigNode>() : nullptr;
    // Without a configuration or this node in it, the defaults of a new node apply, such as
    // pausing the game and using localization.
    if (node == nullptr) {
        node = std::make_shared<PrivacyPolicyViewConfigNode>();
    }
    try {
        native::JavaBridge::CallStatic(NativeClassName, "ConfigureTosAndPrivacyPolicyPopup",
                                       {node->pauseGameWhenDisplayingPopup});
        const PopupTexts texts = TextsOf(*node);
        // The arguments go by position: the terms of service come before the privacy policy, both
        // for the labels and for the addresses, which is the reverse of the order in PopupTexts.
        native::JavaBridge::CallStatic(
            NativeClassName, "ShowTosAndPrivacyPolicyPopup",
            {texts.title, texts.content, texts.termsOfServiceButtonLabel,
             texts.privacyPolicyButtonLabel, texts.acknowledgeButtonLabel, termsOfServiceUrl,
             privacyPolicyUrl, texts.cancelMessage});
    } catch (const std::exception& error) {
        // No dialog can come up, so nobody could ever accept it.
        Log::ErrorFormat("{0} could not show the privacy dialog: {1}", "PrivacyPolicyView",
                         error.what());
        // The proxy and the promise are cleared before the result is set, so a continuation finds
        // IsShowing false and can call Show again.
        Release();
        std::unique_ptr<framework::Promise<ConsentViewResult>> pending =
            std::move(taskCompletionSource_);
        pending->TrySetResult(ConsentViewResult(std::string(error.what())));
    }
    return result;
}

// Leaves the promise alone: callers that complete it move it out themselves after this.
void PrivacyPolicyView::Release() {
    popupClosed_.Disconnect();
    framework::NativeProxyUtility::RemoveNativeProxy<PrivacyPolicyViewController>(ProxyObjectName);
}

void PrivacyPolicyView::OnPopupClosed() {
    Release();
    std::vector<ConsentState> granted = asked_;
    // The earlier status of a state does not matter, and an empty request completes with an empty
    // list.
    for (ConsentState& state : granted) {
        state.ConsentStatus = ConsentStatus::Granted;
    }
    std::unique_ptr<framework::Promise<ConsentViewResult>> pending =
        std::move(taskCompletionSource_);
    // Last: the result's continuations may destroy this view.
    pending->TrySetResult(ConsentViewResult(std::move(granted)));
}

}  // namespace game
