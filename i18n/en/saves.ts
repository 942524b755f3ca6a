<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>Simpanan lama tidak bisa dimuat, jadi game baru dimulai. Filenya dibiarkan di %s.</source>
        <translation>Your old save could not be loaded, so a new game has started. The file was left in %s.</translation>
    </message>
    <message>
        <source>Simpanan lama tidak bisa dimuat, jadi game baru dimulai. Salinannya disimpan di %s.</source>
        <translation>Your old save could not be loaded, so a new game has started. A copy of it is kept at %s.</translation>
    </message>
    <message>
        <source>Gagal menyimpan: folder simpanan %s tidak bisa dibuat. Progresmu belum tersimpan; game mencoba lagi saat menyimpan berikutnya.</source>
        <translation>Could not save: the save folder %s cannot be created. Your progress is not saved yet; the game tries again at the next save.</translation>
    </message>
    <message>
        <source>Gagal menyimpan: folder simpanan %s tidak boleh ditulis. Progresmu belum tersimpan; game mencoba lagi saat menyimpan berikutnya.</source>
        <translation>Could not save: the save folder %s is not writable. Your progress is not saved yet; the game tries again at the next save.</translation>
    </message>
    <message>
        <source>Gagal menyimpan: ada folder yang menghalangi file simpanan di %s. Progresmu belum tersimpan; game mencoba lagi saat menyimpan berikutnya.</source>
        <translation>Could not save: a folder is in the way of the save files in %s. Your progress is not saved yet; the game tries again at the next save.</translation>
    </message>
    <message>
        <source>Gagal menyimpan: disk penuh. Progresmu belum tersimpan; kosongkan ruang, game mencoba lagi saat menyimpan berikutnya.</source>
        <translation>Could not save: the disk is full. Your progress is not saved yet; free some space, the game tries again at the next save.</translation>
    </message>
    <message>
        <source>Gagal menyimpan ke %s. Progresmu belum tersimpan; game mencoba lagi saat menyimpan berikutnya.</source>
        <translation>Could not save to %s. Your progress is not saved yet; the game tries again at the next save.</translation>
    </message>
</context>
</TS>
