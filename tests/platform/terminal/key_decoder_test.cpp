#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace zelvo::platform {
namespace {

using std::chrono::milliseconds;

struct FakeClock {
  std::chrono::steady_clock::time_point now{};
  KeyDecoder::Clock AsClock() {
    return [this] { return now; };
  }
};

// All keys the decoder gives for `bytes` right away, as names.
std::string DecodeNames(KeyDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes);
  std::string names;
  while (auto key = decoder.Next()) {
    if (!names.empty()) names += ' ';
    names += KeyName(*key);
  }
  return names;
}

struct Case {
  std::string bytes;
  std::string keys;
};

void ExpectDecodes(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    FakeClock clock;
    KeyDecoder decoder(clock.AsClock());
    EXPECT_EQ(DecodeNames(decoder, c.bytes), c.keys)
        << "bytes: " << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, FunctionKeysInEveryTerminalForm) {
  ExpectDecodes({
      // xterm and tmux: SS3 for F1-F4, CSI n ~ for F5-F10.
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", "F1 F2 F3 F4"},
      {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "F5 F6 F7 F8 F9 F10"},
      // rxvt and PuTTY.
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", "F1 F2 F3 F4"},
      // Linux console.
      {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "F1 F2 F3 F4 F5"},
      // Modified forms keep the key.
      {"\x1b[1;2P\x1bO2Q\x1b[15;5~\x1b[21^\x1b[17$\x1b[18@", "F1 F2 F5 F10 F6 F7"},
  });
}

TEST(KeyDecoderTest, CursorAndEditingKeysInEveryTerminalForm) {
  ExpectDecodes({
      {"\x1b[A\x1b[B\x1b[C\x1b[D", "Up Down Right Left"},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", "Up Down Right Left"},
      {"\x1b[1;5A\x1b[1;2B\x1b[a\x1bOd", "Up Down Up Left"},
      {"\x1b[H\x1b[F\x1bOH\x1bOF", "Home End Home End"},
      {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", "Home End Home End"},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "Ins Del PgUp PgDn"},
      {"\x1b[3;5~\x1b[2$", "Del Ins"},
      // Keypad in application mode.
      {"\x1bOM\x1bOq\x1bOn", "Enter 1 ."},
  });
}

TEST(KeyDecoderTest, PlainBytes) {
  ExpectDecodes({
      {"aZ9 .", "a Z 9 Space ."},
      {"\x7f\x08", "Backspace Backspace"},
      {"\r\n", "Enter Enter"},
      {"\t\x03", "Tab Code3"},
      {std::string("\0x", 2), "x"},
  });
}

TEST(KeyDecoderTest, UnknownSequencesAreDroppedWhole) {
  ExpectDecodes({
      {"\x1b[99~x", "x"},
      {"\x1b[24~\x1b[Zx", "x"},   // F12, Shift-Tab
      {"\x1b[<0;10;5Mx", "x"},    // mouse report
      {"\x1b[?1;2cx", "x"},       // device attributes
      {"\x1b[I\x1b[Ox", "x"},     // focus in and out
      {"\x1bxy", "y"},            // Alt-x
      {"\x1b[[Zq", "q"},          // not a Linux console key
      {"\x1b[12\rx", "Enter x"},  // broken off by a control byte
      {"\x1b\x1b[A", "Esc Up"},   // Esc, then a key
      {"\x1bO\x1b[B", "Down"},    // broken SS3, then a key
      {"\x1b[" + std::string(40, '1') + "~x", "x"},
  });
}

// Each key as Alt+key: Esc before it.
std::string Alt(std::string_view keys) {
  std::string bytes;
  for (char key : keys) bytes += {'\x1b', key};
  return bytes;
}

TEST(KeyDecoderTest, AltDigitsAreTheFunctionKeys) {
  ExpectDecodes({
      {Alt("12345"), "F1 F2 F3 F4 F5"},
      {Alt("67890"), "F6 F7 F8 F9 F10"},
      {"\x1b" + Alt("1"), "Esc F1"},
      {Alt("x!") + "1", "1"},  // other Alt keys are dropped
  });
}

TEST(KeyDecoderTest, TerminalRepliesAreSwallowedWhole) {
  ExpectDecodes({
      {"\x1b_Gi=31;OK\x1b\\x", "x"},
      {"\x1b]11;rgb:ffff/ffff/ffff\ax", "x"},
      {"\x1bP1$r0m\x1b\\x", "x"},
      {"\x1b^pm\x1b\\\x1bXsos\ax", "x"},
      {"\x1b]0;title\x1b[A", "Up"},
      // X10 and normal mouse reports, whatever their three bytes.
      {"\x1b[M !!x", "x"},
      {"\x1b[M#9\xc3\x1b[M`\x1b\x7fx", "x"},
      // Mode reports.
      {"\x1b[?2004;2$yx", "x"},
      {"\x1b[?1049;1$y\x1b[4;2$yx", "x"},
      // 8-bit replies, as bytes and in UTF-8.
      {"\x9b?62;22cx", "x"},
      {"\xc2\x9b?62;22cx", "x"},
      {"\x90"
       "1$r0m\x9cx",
       "x"},
      {"\xc2\x90"
       "1$r0m\xc2\x9cx",
       "x"},
      {"\x9d"
       "11;rgb:0/0/0\ax",
       "x"},
      // Longer than a read, however long.
      {"\x1b]" + std::string(9000, 'a') + "\ax", "x"},
      {"\x1b[" + std::string(9000, '1') + "~x", "x"},
      {"\x90" + std::string(9000, '1') + "\x9cx", "x"},
  });
}

// Keys of bytes read in the given pieces, with `pause` between the reads.
std::string DecodeReads(const std::vector<std::string>& reads, milliseconds pause) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  std::string names;
  for (const auto& read : reads) {
    const std::string keys = DecodeNames(decoder, read);
    names += (names.empty() || keys.empty() ? "" : " ") + keys;
    clock.now += pause;
  }
  clock.now += KeyDecoder::kBrokenSequenceTimeout;
  const std::string last = DecodeNames(decoder, "");
  return names + (names.empty() || last.empty() ? "" : " ") + last;
}

TEST(KeyDecoderTest, EscAndADigitAreAltOnlyInOneRead) {
  struct ReadCase {
    std::vector<std::string> reads;
    milliseconds pause;
    std::string keys;
  };
  const std::vector<ReadCase> cases = {
      // As a terminal sends Alt+4: one write.
      {{"\x1b"
        "4"},
       milliseconds{0},
       "F4"},
      {{"ab\x1b"
        "4"},
       milliseconds{0},
       "a b F4"},
      // Esc, then 4 typed: the Esc counts as soon as the 4 comes.
      {{"\x1b", "4"}, milliseconds{0}, "Esc 4"},
      {{"\x1b", "4"}, milliseconds{20}, "Esc 4"},
      {{"\x1b", "4"}, milliseconds{60}, "Esc 4"},
      {{"a\x1b", "0x"}, milliseconds{20}, "a Esc 0 x"},
      {{"\x1b", "x"}, milliseconds{20}, "Esc x"},
      {{"\x1b",
        "\x1b"
        "1"},
       milliseconds{20},
       "Esc F1"},
      {{"\x1b", "\x1b", "1"}, milliseconds{20}, "Esc Esc 1"},
      // A sequence split after its Esc is still one key.
      {{"\x1b", "[A"}, milliseconds{20}, "Up"},
      {{"\x1b", "OP"}, milliseconds{20}, "F1"},
      {{"\x1b", "]0;t\a4"}, milliseconds{20}, "4"},
      // An Esc inside a reply is no key.
      {{"\x1b]0;t\x1b", "\\4"}, milliseconds{20}, "4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeReads(c.reads, c.pause), c.keys)
        << "reads: " << testing::PrintToString(c.reads) << " " << c.pause.count() << " ms apart";
  }
}

TEST(KeyDecoderTest, ReplyInPiecesIsSwallowedUnlessItStalls) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  std::string names;
  for (const char* piece : {"\x1b_G", "i=31;", "OK\x1b", "\\x"}) {
    clock.now += milliseconds{200};  // each piece within the timeout of the last
    names += DecodeNames(decoder, piece);
  }
  EXPECT_EQ(names, "x");

  EXPECT_EQ(DecodeNames(decoder, "\x1b]0;ti"), "");
  clock.now += KeyDecoder::kBrokenSequenceTimeout;
  EXPECT_EQ(decoder.Next(), std::nullopt);
  EXPECT_EQ(decoder.TimeUntilDeadline(), std::nullopt) << "a stalled reply is given up";
  EXPECT_EQ(DecodeNames(decoder, "y"), "y");
}

// The answer to the program's question comes between keys, maybe split:
// the keys around it stay keys, and the last answer is kept until taken.
TEST(KeyDecoderTest, CursorReportIsNoKeyAndIsKeptUntilTaken) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  EXPECT_EQ(DecodeNames(decoder, "a\x1b[2;"), "a");
  EXPECT_EQ(decoder.TakeCursorReport(), std::nullopt) << "not yet whole";
  EXPECT_EQ(DecodeNames(decoder, "3Rb\x1b[1;2R"), "b F3");
  EXPECT_EQ(decoder.TakeCursorReport(), (CursorReport{2, 3}));
  EXPECT_EQ(decoder.TakeCursorReport(), std::nullopt) << "taken once";
  EXPECT_EQ(DecodeNames(decoder, "\x1b[4;1R\x1b[7;9R"), "");
  EXPECT_EQ(decoder.TakeCursorReport(), (CursorReport{7, 9}));
}

TEST(KeyDecoderTest, Utf8MapsToCodePage437OrIsDropped) {
  ExpectDecodes({
      {"\xc3\xa4\xc3\xb6\xc3\xbc", "Code132 Code148 Code129"},  // ä ö ü
      {"\xc3\xa9\xc3\xb1\xc3\xa5\xc3\xa7", "Code130 Code164 Code134 Code135"},
      {"\xe2\x94\x80", "Code196"},  // box drawing line
      {"\xe2\x82\xac"
       "a",
       "a"},  // euro sign: not in 437
      {"\xe2\x86\x90"
       "a",
       "a"},  // arrow: 437 has it at 27 (Esc)
      {"\xe2\x99\xa5"
       "a",
       "a"},  // heart: at 3
      {"\xff\xfe\x80\xbf"
       "a",
       "a"},           // never valid
      {"\xc3(", "("},  // lead without continuation
      {"\xc0\xaf\xe0\x80\xaf"
       "a",
       "a"},  // overlong forms
      {"\xed\xa0\x80"
       "a",
       "a"},  // surrogate
      {"\xf4\xa0\x80\x80"
       "a",
       "a"},  // past U+10FFFF
  });
}

TEST(KeyDecoderTest, LoneEscIsReportedAfterItsTimeout) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  EXPECT_EQ(decoder.TimeUntilDeadline(), std::nullopt);
  EXPECT_EQ(DecodeNames(decoder, "\x1b"), "");
  ASSERT_TRUE(decoder.TimeUntilDeadline().has_value());
  EXPECT_GE(*decoder.TimeUntilDeadline(), milliseconds{50});
  EXPECT_LE(*decoder.TimeUntilDeadline(), milliseconds{51});

  clock.now += milliseconds{49};
  EXPECT_EQ(decoder.Next(), std::nullopt);
  clock.now += milliseconds{1};
  EXPECT_EQ(decoder.Next(), Char(keys::kEsc));
  EXPECT_EQ(decoder.Next(), std::nullopt);
  EXPECT_EQ(decoder.TimeUntilDeadline(), std::nullopt);
}

TEST(KeyDecoderTest, SequenceSplitAcrossReadsIsOneKey) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  std::string names;
  for (char byte : std::string("\x1b[21~\x1bOP\xc3\xa4")) {
    clock.now += milliseconds{20};  // each piece well within the timeouts
    names += DecodeNames(decoder, std::string(1, byte));
  }
  EXPECT_EQ(names, "F10F1Code132");
}

TEST(KeyDecoderTest, BrokenSequenceTimesOutWithoutSwallowingTheNextKey) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  EXPECT_EQ(DecodeNames(decoder, "\x1b[1"), "");
  clock.now += milliseconds{60};
  EXPECT_EQ(decoder.Next(), std::nullopt) << "a started sequence is not a lone Esc";
  clock.now += KeyDecoder::kBrokenSequenceTimeout;
  EXPECT_EQ(decoder.Next(), std::nullopt);
  EXPECT_EQ(decoder.TimeUntilDeadline(), std::nullopt);
  EXPECT_EQ(DecodeNames(decoder, "A"), "A");

  EXPECT_EQ(DecodeNames(decoder, "\xe2\x94"), "");
  clock.now += KeyDecoder::kBrokenSequenceTimeout;
  EXPECT_EQ(DecodeNames(decoder, ""), "");
  EXPECT_EQ(DecodeNames(decoder, "\x80q"), "q");
}

TEST(KeyDecoderTest, TerminalKeyStringsSupplementTheBuiltInForms) {
  FakeClock clock;
  KeyDecoder decoder(clock.AsClock());
  decoder.AddKeyString("\x1b[[[1", FunctionKey(2));
  decoder.AddKeyString("\x1bOw", FunctionKey(9));     // keypad 7 otherwise
  decoder.AddKeyString("\n", Extended(keys::kDown));  // some old terminals; never taken
  decoder.AddKeyString("\x1b", Extended(keys::kUp));

  EXPECT_EQ(DecodeNames(decoder, "\x1b[[["), "") << "a prefix of a key string waits";
  EXPECT_EQ(DecodeNames(decoder, "1"), "F2");
  EXPECT_EQ(DecodeNames(decoder, "\x1bOw\n\x1b[A"), "F9 Enter Up");
  EXPECT_EQ(DecodeNames(decoder, "\x1b"), "");
  clock.now += milliseconds{50};
  EXPECT_EQ(decoder.Next(), Char(keys::kEsc));
}

// Inputs a terminal may send and noise around them: the real key sequences
// and replies, whole or cut short, among random bytes drawn mostly from those
// that open, continue or end a sequence.
std::string RandomInput(std::mt19937& random) {
  // clang-format off
  static const std::vector<std::string> kSequences = {
      // Keys in the forms of the common terminals.
      "\x1bOP", "\x1bOS", "\x1bO2Q", "\x1b[15~", "\x1b[21~", "\x1b[11~", "\x1b[[A", "\x1b[[E",
      "\x1b[1;5A", "\x1b[3;5~", "\x1b[21^", "\x1b[17$", "\x1b[2$", "\x1b[24~", "\x1bOM", "\x1bOq",
      // Esc, Alt+1, Alt+0, Alt+x, and a prefix of a terminal key string.
      "\x1b", "\x1b\x1b", "\x1b\x31", "\x1b\x30", "\x1bx", "\x1b[[[1",
      // Characters, one of them not in code page 437.
      "\xc3\xa4", "\xe2\x94\x80", "\xe2\x82\xac",
      // Reports and replies.
      "\x1b[<0;10;5M", "\x1b[?1;2c", "\x1b[I", "\x1b_Gi=31;OK\x1b\\", "\x1b]11;rgb:0/0/0\a",
      "\x1bP1$r0m\x1b\\", "\x1b^pm\a", "\x1bXsos\x1b\\", "\x1b[M !!", "\x1b[?2004;2$y",
      "\x9b?1;2c", "\xc2\x9b" "A", "\x90" "1$r0m\x9c", "\xc2\x9d" "0;t\xc2\x9c"};
  // clang-format on
  constexpr std::string_view kBiased =
      "\x1b\x1b\x1b\x1b[[[OO]_P^X0123456789;;;\a\a\\\\~$@ AaMy\r\x9b\x9c\x90\xc2";
  std::uniform_int_distribution<int> kind(0, 19);
  std::string input;
  for (int count = std::uniform_int_distribution<int>(1, 40)(random); count > 0; --count) {
    const int k = kind(random);
    if (k < 8) {
      const auto& sequence = kSequences[random() % kSequences.size()];
      // Now and then cut short.
      input += k == 0 ? sequence.substr(0, random() % sequence.size()) : sequence;
    } else if (k < 16) {
      input += kBiased[random() % kBiased.size()];
    } else if (k < 19) {
      input += static_cast<char>(random() % 256);
    } else if (random() % 8 != 0) {
      // About as many parameter bytes as a key may have.
      input += std::string(28 + random() % 10, "0123456789;"[random() % 11]);
    } else {
      // A sequence longer than a read.
      input += std::string("\x1b_\x1b[\x1bO\x9b\x90", 2 * (random() % 4), 2) +
               std::string(4096 - 8 + random() % 16, "a1; "[random() % 4]);
    }
  }
  return input;
}

std::string Names(const std::vector<Key>& keys) {
  std::string names;
  for (const Key key : keys) names += (names.empty() ? "" : " ") + KeyName(key);
  return names;
}

// The keys of `input` whole, and in pieces: byte by byte and in random ones,
// never cut right after an Esc (which would make it a key of its own).
void ExpectSameKeysHoweverSplit(const std::string& input, std::mt19937& random,
                                const std::vector<TerminalKeyString>& key_strings) {
  const std::vector<Key> whole = DecodeInPieces(input, {}, key_strings);
  const auto expect_whole = [&](const std::vector<std::size_t>& cuts, std::string_view how) {
    const std::vector<std::size_t> pieces = PiecesNotEndingInEsc(input, cuts);
    const std::vector<Key> got = DecodeInPieces(input, pieces, key_strings);
    if (got == whole) return;
    ADD_FAILURE() << how << ": got \"" << Names(got) << "\", whole \"" << Names(whole) << "\"\nfor "
                  << testing::PrintToString(input) << "\nin pieces of "
                  << testing::PrintToString(pieces);
  };
  expect_whole(std::vector<std::size_t>(input.size(), 1), "byte by byte");
  for (int split = 0; split < 3; ++split) {
    std::vector<std::size_t> pieces;
    for (std::size_t total = 0; total < input.size(); total += pieces.back()) {
      pieces.push_back(random() % 8);
    }
    expect_whole(pieces, "in random pieces");
  }
}

TEST(KeyDecoderTest, SameKeysHoweverTheInputIsSplit) {
  const std::vector<TerminalKeyString> linux_like = {
      {"\x1b[[A", FunctionKey(1)},  {"\x1b[[[1", FunctionKey(2)},
      {"\x1bOw", FunctionKey(9)},   {"\x1b[2~", Extended(keys::kInsert)},
      {"\x1b[1;5", FunctionKey(3)},
  };
  std::mt19937 random(20261231);
  for (const auto& key_strings : {std::vector<TerminalKeyString>{}, linux_like}) {
    for (int i = 0; i < 2000; ++i) {
      ExpectSameKeysHoweverSplit(RandomInput(random), random, key_strings);
      if (HasFailure()) return;  // one input shown is enough
    }
  }
}

TEST(KeyDecoderTest, PiecesNeverEndInEsc) {
  const std::string bytes =
      "a\x1b\x1b"
      "b\x1b";
  const std::vector<std::size_t> cuts = {2, 1, 1, 1};
  EXPECT_EQ(PiecesNotEndingInEsc(bytes, cuts), (std::vector<std::size_t>{4, 0, 0, 1}));
}

TEST(KeyDecoderTest, SameKeysHoweverSplitWhenLong) {
  std::mt19937 random(7);
  for (const std::size_t length : {4092, 4095, 4096, 4097, 9000}) {
    for (const std::string opener : {"\x1b_", "\x1b]", "\x1b[", "\x1bO", "\x9b", "\x90"}) {
      for (const std::string end : {"\x1b\\x", "\ax", "~x", "\x1b[Ax", "1", "\x9cx"}) {
        ExpectSameKeysHoweverSplit(opener + std::string(length - opener.size(), '1') + end, random,
                                   {});
      }
    }
  }
}

}  // namespace
}  // namespace zelvo::platform
