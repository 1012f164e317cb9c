/*
 * Lends one shared CollectableSaver the streams it reads and writes, opened through KivoFileIO; a
 * missing file leaves its data as it is.
 */
#include "app/KivoCollectableSaver.h"

#include "app/KivoFileIO.h"

#include <memory>

Zaro::CollectableSaver KivoCollectableSaver::m_collectableSaver;

void KivoCollectableSaver::Load() {
    if (KivoFileIO::FileExists(Zaro::CollectableSaver::FileName)) {
        std::unique_ptr<std::istream> in =
            KivoFileIO::GetFileRead(Zaro::CollectableSaver::FileName);
        m_collectableSaver.Load(*in);
    }
}

void KivoCollectableSaver::Save(const Zaro::CollectableSaveData& saveData,
                                const Zaro::CollectableData& data) {
    std::unique_ptr<std::ostream> out = KivoFileIO::GetFileWrite(Zaro::CollectableSaver::FileName);
    // Compared by address: a caller that passes back what GetCollectableData gave it holds the
    // saver's own object, which needs no copy onto itself.
    if (&data != &m_collectableSaver.GetCollectableData()) {
        m_collectableSaver.SetCollectableData(data);
    }
    m_collectableSaver.Save(*out, saveData);
}
