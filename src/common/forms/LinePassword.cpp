#include "common/forms/LinePassword.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/files/PlainDecimalText.h"

namespace vant {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The salt is fixed so that every program derives the same stored text; it is not a secret.
constexpr std::array<unsigned char, crypto_pwhash_SALTBYTES> kSalt{
    'O', 'r', 'v', 'a', 'l', 'd', 'e', 'x', 'V', 'A', 'N', 'T', '.', '2', '.', '0'};

std::string sixCharacters(std::string_view typed, int keyCount) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // The key count goes into the hash too: two entries of different length never share a text.
  std::string input(1, static_cast<char>('0' + keyCount));
  input += typed;
  std::array<unsigned char, 64> hash{};
  if (crypto_pwhash(hash.data(), hash.size(), input.data(), input.size(), kSalt.data(),
                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("out of memory for the password hash");
  }
  std::string text;
  // 248 is the largest multiple of 62 below 256: rejecting the rest keeps letters even.
  for (unsigned char byte : hash) {
    if (byte >= 248) continue;
    text += kAlphabet[byte % kAlphabet.size()];
    if (text.size() == 6) return text;
  }
  // 64 bytes with fewer than 6 below 248 does not happen in practice; fill deterministically.
  while (text.size() < 6) text += kAlphabet[text.size()];
  return text;
}

}  // namespace

double linePasswordCheckNumber(int keyCount) {
  if (keyCount <= 0) return 0;
  return 211.0 + 3.75 * keyCount * keyCount;
}

StoredPassword encodeLinePassword(std::string_view typed, int keyCount) {
  keyCount = std::clamp(keyCount, 0, 6);
  if (keyCount == 0) return {};
  return {linePasswordCheckNumber(keyCount), sixCharacters(typed.substr(0, 6), keyCount)};
}

bool linePasswordMatches(double storedCheckNumber, std::string_view storedText,
                         std::string_view typed, int keyCount) {
  const StoredPassword computed = encodeLinePassword(typed, keyCount);
  return files::sameDecimalText(storedCheckNumber, computed.checkNumber) &&
         storedText == computed.text;
}

}  // namespace vant
