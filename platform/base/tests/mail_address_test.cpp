// A mail link is built only from one plain address, and a hostile one never reaches the opener.
#include "platform/base/mail_address.h"

#include <gtest/gtest.h>

#include "platform/base/shell_execute.h"

namespace {

struct Case {
  const char* address;
  const char* link;  // "" when refused
};

const Case kCases[] = {
    {"taro@example.com", "mailto:taro@example.com"},
    {"  hanako.yamada+pim@mail.example.co.jp\t", "mailto:hanako.yamada+pim@mail.example.co.jp"},
    {"", ""},
    {"   ", ""},
    {"taro@example.com;touch /tmp/pwned", ""},
    {"taro@example.com; rm -rf ~", ""},
    {"$(touch pwned)@example.com", ""},
    {"`id`@example.com", ""},
    {"taro yamada@example.com", ""},
    {"taro@example.com?attach=/etc/passwd", ""},
    {"taro@example.com&cc=eve@example.com", ""},
    {"taro@example.com,eve@example.com", ""},
    {"file:///etc/passwd", ""},
    {"javascript:alert(1)", ""},
    {"taro@localhost", ""},
    {"taro@@example.com", ""},
    {".taro@example.com", ""},
    {"ta..ro@example.com", ""},
    {"taro@-example.com", ""},
    {"taro@example..com", ""},
    {"taro@example.com\n--help", ""},
    {"-taro@example.com", "mailto:-taro@example.com"},
    {"太郎@example.com", ""},
};

TEST(MailAddress, OnlyAPlainAddressBecomesAMailLink) {
  for (const Case& c : kCases) EXPECT_EQ(MailtoLink(c.address), c.link) << c.address;
  EXPECT_FALSE(IsMailAddress(std::string(250, 'a') + "@example.com"));
}

TEST(MailAddress, AMailLinkWithAHostileAddressIsNotOpened) {
  // The opener is never started: every one of these is refused before it would be.
  std::string previous = SetDesktopOpener("/nonexistent/opener");
  for (const Case& c : kCases) {
    if (c.link[0] != '\0') continue;
    const std::string link = std::string("mailto:") + c.address;
    EXPECT_EQ(ShellExecuteA(0, "open", link.c_str(), nullptr, nullptr, 1), HINSTANCE(SE_ERR_ACCESSDENIED)) << link;
  }
  // A plain one passes the check and fails only for want of the opener.
  EXPECT_EQ(ShellExecuteA(0, "open", "mailto:taro@example.com", nullptr, nullptr, 1), HINSTANCE(SE_ERR_NOASSOC));
  SetDesktopOpener(previous);
}

}  // namespace
