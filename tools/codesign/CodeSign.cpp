// Makes Ed25519 key pairs and detached signatures of code packages (libsodium).
//
//   code_sign keypair SECRET_FILE PUBLIC_HEADER [NAME]   a new pair: the secret key in SECRET_FILE,
//                                                       the public key as a C++ header defining NAME
//   code_sign sign SECRET_FILE FILE SIGNATURE_FILE       the 64-byte signature of FILE
//   code_sign public SECRET_FILE PUBLIC_FILE             the 32-byte public key of a secret key
#include <sodium.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes exactly as stored, which a signature over them depends on. An empty
// file gives an empty string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. A stream that failed to open also fails the write, so the one
// check after it covers both cases.
void writeAll(const std::string& path, const unsigned char* bytes, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string secretKey(const std::string& path) {
    std::string secret = readAll(path);
    // The signing calls read a fixed 64 bytes through a bare pointer, so the length must be
    // settled here. A 32-byte public key file, for example, is turned away.
    if (secret.size() != crypto_sign_SECRETKEYBYTES) {
        throw std::runtime_error(path + " is not a secret key");
    }
    return secret;
}

// `name` goes into the header verbatim, so it must be a valid C++ identifier.
int keypair(const std::string& secretPath, const std::string& headerPath, const std::string& name) {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secret[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secret);
    writeAll(secretPath, secret, sizeof secret);
    std::ofstream header(headerPath, std::ios::trunc);
    header << "#pragma once\n\n// Made by the build with its own key pair; never committed.\n"
           << "inline constexpr unsigned char " << name << "[" << sizeof publicKey << "] = {";
    for (std::size_t i = 0; i < sizeof publicKey; ++i) {
        // Without the cast the stream would emit raw characters; with it, bytes 7 and 255 come out
        // as "7, 255".
        header << (i == 0 ? "" : ", ") << static_cast<int>(publicKey[i]);
    }
    header << "};\n";
    return header ? 0 : 1;
}

int sign(const std::string& secretPath, const std::string& file, const std::string& signaturePath) {
    const std::string secret = secretKey(secretPath);
    const std::string bytes = readAll(file);
    unsigned char signature[crypto_sign_BYTES];
    // The null pointer declines the signature's length, which for Ed25519 is fixed at
    // crypto_sign_BYTES.
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                         reinterpret_cast<const unsigned char*>(secret.data()));
    writeAll(signaturePath, signature, sizeof signature);
    return 0;
}

int publicOf(const std::string& secretPath, const std::string& publicPath) {
    const std::string secret = secretKey(secretPath);
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    // libsodium's secret key carries its public key in its second half, so this extracts it
    // without needing the header made by `keypair`.
    crypto_sign_ed25519_sk_to_pk(publicKey, reinterpret_cast<const unsigned char*>(secret.data()));
    writeAll(publicPath, publicKey, sizeof publicKey);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Must come before any other libsodium call. A result of 1 means already initialised, so
        // only negatives are failures.
        if (sodium_init() < 0) {
            throw std::runtime_error("libsodium cannot start");
        }
        // The count is tested first, so that `args[0]` is never read from an empty list.
        if (args.size() >= 3 && args.size() <= 4 && args[0] == "keypair") {
            return keypair(args[1], args[2], args.size() == 4 ? args[3] : "kLauncherPublicKey");
        }
        if (args.size() == 4 && args[0] == "sign") {
            return sign(args[1], args[2], args[3]);
        }
        if (args.size() == 3 && args[0] == "public") {
            return publicOf(args[1], args[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << "code_sign: " << error.what() << '\n';
        return 1;
    }
    // Reached by an unknown command or a wrong argument count; status 2 tells that apart from the
    // 1 of a failed operation.
    std::cerr << "usage: code_sign keypair SECRET HEADER [NAME] | sign SECRET FILE SIGNATURE | public SECRET PUBLIC\n";
    return 2;
}
