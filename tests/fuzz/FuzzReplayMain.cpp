// Runs a fuzz target over every file of the folders given (its kept inputs and the crashes found
// so far), as the ordinary test build does; the fuzz build links the fuzzer's own main instead.
#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize);

int main(int argc, char *argv[])
{
    int nInputs = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QFile::decodeName(argv[i]), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray data = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
            ++nInputs;
        }
    }
    std::printf("%d inputs passed\n", nInputs);
    return nInputs > 0 ? 0 : 1;
}
