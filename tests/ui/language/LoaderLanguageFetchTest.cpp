/*
 * Drives the language pack fetch through the loader over a fake transport, with the test playing
 * the server. Each test starts a fetch, steps frames until the transport holds an open request,
 * answers it, then steps again until the callback has run. The callback gets the parsed root on
 * success and an empty optional on failure.
 */
#include "ui/language/LoaderLanguageFetch.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/frame/loader/LoaderTest.h"

namespace ui {
namespace {

using LoaderLanguageFetchTest = frame::testing::LoaderTest;

TEST_F(LoaderLanguageFetchTest, PackXmlComesThroughTheLoader) {
  LoaderLanguageFetch fetch(frame::g::instance());
  bool called = false;
  std::optional<rt::XmlNode> got;
  fetch.fetchXml("http://example.invalid/zh_cn.xml", [&](std::optional<rt::XmlNode> xml) {
    called = true;
    got = std::move(xml);
  });
  // The request may take some frames to open; the null check below ends the test if five were not
  // enough.
  for (int i = 0; i < 5 && !transport->open(); ++i) stepFrames(1);
  auto load = transport->open();
  ASSERT_NE(load, nullptr);
  EXPECT_NE(load->request.url.find("zh_cn.xml"), std::string::npos);
  frame::testing::FakeTransport::complete(load, "<data><config ver=\"1\"/><text><item id=\"A\">x</item></text></data>");
  for (int i = 0; i < 5 && !called; ++i) stepFrames(1);
  ASSERT_TRUE(called);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->name(), "data");
}

TEST_F(LoaderLanguageFetchTest, AFailedFetchAnswersWithNothing) {
  expectErrorLine("IO错误 URL:http://example.invalid/ko_kr.xml MSG : refused");
  LoaderLanguageFetch fetch(frame::g::instance());
  bool called = false;
  std::optional<rt::XmlNode> got;
  fetch.fetchXml("http://example.invalid/ko_kr.xml", [&](std::optional<rt::XmlNode> xml) {
    called = true;
    got = std::move(xml);
  });
  for (int i = 0; i < 5 && !transport->open(); ++i) stepFrames(1);
  auto load = transport->open();
  ASSERT_NE(load, nullptr);
  // The loader retries a failed download; answer every attempt with an error.
  for (int attempt = 0; attempt < 20 && !called; ++attempt) {
    // A frame may find no request open; it is stepped all the same.
    if (auto open = transport->open()) frame::testing::FakeTransport::fail(open);
    stepFrames(1);
  }
  EXPECT_TRUE(called);
  EXPECT_FALSE(got.has_value());
}

}  // namespace
}  // namespace ui
