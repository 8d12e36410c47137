/*
 * Hashes and checks BENUTZER passwords with libsodium's Argon2 at its interactive costs. It also
 * recognises the old XOR-scrambled form, so a sign-in can accept that form once and ask for a
 * rehash. The plain text is held in buffers that are wiped after use.
 */
#include "data/Passwords.h"

#include "data/Helpers.h"

#include <QByteArray>

#include <sodium.h>

#include <stdexcept>

namespace {

void ensureSodium()
{
    // sodium_init runs once and its result is kept; every later call sees the same outcome.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

// The password's UTF-8 bytes, wiped when they go out of scope.
class SecretBytes {
public:
    explicit SecretBytes(const QString& text)
        : m_bytes(text.toUtf8())
    {
    }
    // The UTF-8 copy is zeroed when it goes out of scope. Copying is deleted so that no second
    // buffer of the secret can be made through this class.
    ~SecretBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return (unsigned long long)m_bytes.size(); }

private:
    QByteArray m_bytes;
};

bool matchesScrambled(const QString& typed, const QString& stored, quint8 mask)
{
    QString scrambled = KennwortKodieren(typed, mask);
    // The lengths are compared first, because sodium_memcmp compares exactly stored.size() QChars
    // of both buffers and takes the same time whatever their contents.
    const bool same = scrambled.size() == stored.size()
                      && sodium_memcmp(scrambled.constData(), stored.constData(), size_t(stored.size()) * sizeof(QChar))
                             == 0;
    // The scrambled copy of the typed password is wiped whatever the result.
    sodium_memzero(scrambled.data(), size_t(scrambled.size()) * sizeof(QChar));
    return same;
}

bool matchesHash(const QString& typed, const QByteArray& hash)
{
    ensureSodium();
    const SecretBytes secret(typed);
    return crypto_pwhash_str_verify(hash.constData(), secret.data(), secret.size()) == 0;
}

} // namespace

QString hashPassword(const QString& password)
{
    ensureSodium();
    const SecretBytes secret(password);
    // crypto_pwhash_STRBYTES has room for the NUL-terminated hash string that crypto_pwhash_str
    // writes.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    // The hash string is plain ASCII, so reading it as Latin-1 keeps it unchanged.
    return QString::fromLatin1(hash);
}

const QString& unknownUserHash()
{
    static const QString hash = QStringLiteral(
        "$argon2id$v=19$m=65536,t=2,p=1$5ehJDX2vNlyjLJSUs3FHvg$F7ouHFbZDWv4K2yMzF/hAp0NhuHdebQCl72fC1CKNkg");
    return hash;
}

bool isPasswordHash(const QString& stored)
{
    // Older argon2i hashes still count as hashes and verify; checkPassword then reports them for a
    // rehash.
    return stored.startsWith(u"$argon2id$") || stored.startsWith(u"$argon2i$");
}

bool confirmsPassword(const QString& typed, const QString& stored)
{
    // Unlike checkPassword, the scrambled form never confirms here.
    return !typed.isEmpty() && isPasswordHash(stored) && matchesHash(typed, stored.toLatin1());
}

PasswordCheck checkPassword(const QString& typed, const QString& stored, quint8 legacyMask)
{
    if (typed.isEmpty())
        return PasswordCheck::Rejected;

    if (!isPasswordHash(stored)) {
        // A match against the scrambled form is accepted but flagged, so the caller replaces it
        // with a hash.
        return matchesScrambled(typed, stored, legacyMask) ? PasswordCheck::AcceptedNeedsRehash
                                                           : PasswordCheck::Rejected;
    }

    const QByteArray hash = stored.toLatin1();
    if (!matchesHash(typed, hash))
        return PasswordCheck::Rejected;
    // needs_rehash returns 0 only when the hash already uses these costs and algorithm. Any other
    // result, such as an argon2i hash, asks for a new hash.
    return crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
                   == 0
               ? PasswordCheck::Accepted
               : PasswordCheck::AcceptedNeedsRehash;
}
