#pragma once

// The feedback mail of the settings dialog and the personal-information request: the subject and the body that
// identify the player and the device for the support team, and the "mailto:" address that opens them in the mail
// program. Main thread only.

#include <string>

namespace FeedbackMail {

/// "【" + the product name + "】反馈邮件".
std::string Subject();
/// The player's user token, the application id and name, the device model and system and the version, one "- "
/// line each, every line ending in "\r\n".
std::string Body();
/// "mailto:" + address + "?subject=" + subject + "&body=" + body, each part escaped (every "+" as "%20").
std::string MailtoUrl(const std::string& address, const std::string& subject, const std::string& body);
/// Opens the mail in the desktop's mail program; a toast tells the player that it opens, that it cannot, or that no
/// address is set.
void Send(const std::string& address, const std::string& subject, const std::string& body);

}  // namespace FeedbackMail
