// Sharing through the Java shell: clipboard, text message, mail, share sheet and review page.
// Without a shell nothing happens. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vaultlark {

// Hears how a share ended, on the shell's thread. A delegate that has been destroyed is not called.
class ZqFBShareDelegate {
public:
    virtual ~ZqFBShareDelegate();
    virtual void shareSucceeded() = 0;
    virtual void shareFailed() = 0;
};

void copytext(std::string_view text);
// The shell takes only the text.
void sendSMS(std::string_view unused, std::string_view text);
void sendMail(std::string_view subject, std::string_view body);
// The delegate is not owned, and hears every answer until the next share.
void shareGame(int kind, std::string_view text, ZqFBShareDelegate* delegate);
// The shell doesn't serve this, so `done` is never called.
void facebookShare(std::string_view title, std::string_view text,
                   const std::function<void(bool, const std::string&)>& done);
void gotoComment();

// The shell's answer to `shareGame`, from any thread.
void reportShareDone(int kind, int result);

}  // namespace vaultlark
