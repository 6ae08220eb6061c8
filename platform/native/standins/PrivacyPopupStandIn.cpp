/*
 * Plays the privacy dialog: Show stores the texts and schedules the Shown event and, if scripted,
 * an accept, while Accept closes the dialog and sends the message back. A generation number ties
 * the scheduled steps to their own dialog.
 */
#include "platform/native/standins/PrivacyPopupStandIn.h"

#include "platform/engine/EngineLocal.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/standins/StandInDelivery.h"

namespace native {

namespace {

// Gives an empty text for a missing or non-string argument.
std::string Text(const JavaArguments& args, std::size_t index) {
    return index < args.size() ? ValueOr<std::string>(args[index], "") : std::string();
}

}  // namespace

PrivacyPopupStandIn& PrivacyPopupStandIn::Current() {
    return engine::EngineLocal<PrivacyPopupStandIn>::Get();
}

void PrivacyPopupStandIn::Define() {
    JavaBridge::DefineClass(ClassName)
        .OnStaticCall(ConfigureMethod,
                      [](const JavaArguments& args) {
                          Current().pauseGameWhileShown =
                              !args.empty() && ValueOr<bool>(args[0], false);
                          return JavaValue{};
                      })
        .OnStaticCall(ShowMethod, [](const JavaArguments& args) {
            if (args.size() != 8) {
                throw JavaException("java.lang.IllegalArgumentException: " +
                                    std::string(ShowMethod) + " takes eight strings");
            }
            Current().Show(Popup{Text(args, 0), Text(args, 1), Text(args, 2), Text(args, 3),
                                 Text(args, 4), Text(args, 5), Text(args, 6), Text(args, 7)});
            return JavaValue{};
        });
}

void PrivacyPopupStandIn::Show(Popup popup) {
    ++shows;
    // Show and Accept both move the number on, which cancels older steps. If a second show makes
    // it 2 before the first is announced, the step holding 1 does nothing.
    const int generation = ++generation_;
    showing_ = std::move(popup);
    DeliverLater(0, [this, generation] {
        if (generation == generation_ && showing_) {
            Shown.Raise(*showing_);
        }
    });
    if (script.acceptsByItself) {
        DeliverLater(script.acceptAfterSeconds, [this, generation] {
            // A dialog the player has already accepted, or a newer one, is left alone.
            if (generation == generation_) {
                Accept();
            }
        });
    }
}

void PrivacyPopupStandIn::Accept() {
    if (!showing_) {
        return;
    }
    // State changes before the event, so a Closed listener sees no dialog and a nested Accept
    // returns at once.
    showing_.reset();
    ++generation_;
    Closed.Raise();
    DeliverLater(0, [] { JavaBridge::SendMessage(ReceiverObject, ClosedMessage, ""); });
}

}  // namespace native
