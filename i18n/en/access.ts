<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source> (santai)</source>
        <translation> (relaxed)</translation>
    </message>
    <message>
        <source>%d</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>%d %%</source>
        <translation>%d %%</translation>
    </message>
    <message>
        <source>%d Hari</source>
        <translation>%d Days</translation>
    </message>
    <message>
        <source>%d hari dimainkan dengan Mode Santai</source>
        <translation>%d days played in Relaxed Mode</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>Belum ada hari yang selesai. Buka seblak dulu!</source>
        <translation>No day finished yet. Open the stall first!</translation>
    </message>
    <message>
        <source>Daun: %d dari %d hari dimainkan dengan Mode Santai.</source>
        <translation>Leaf: %d of %d days played in Relaxed Mode.</translation>
    </message>
    <message>
        <source>Dilayani %d, salah %d, kabur %d. Rata-rata kepuasan %d%%.</source>
        <translation>Served %d, wrong %d, walked out %d. Average satisfaction %d%%.</translation>
    </message>
    <message>
        <source>GOSONG</source>
        <translation>BURNT</translation>
    </message>
    <message>
        <source>Hari %d sampai %d. Hari terbaik: %s</source>
        <translation>Day %d to %d. Best day: %s</translation>
    </message>
    <message>
        <source>Hari santai: dimainkan dengan Mode Santai</source>
        <translation>Relaxed day: played in Relaxed Mode</translation>
    </message>
    <message>
        <source>Hari terbaik: Hari %d - %s, kepuasan %d%%%s</source>
        <translation>Best day: Day %d - %s, satisfaction %d%%%s</translation>
    </message>
    <message>
        <source>Kepuasan (%)</source>
        <translation>Satisfaction (%)</translation>
    </message>
    <message>
        <source>Kurangi Gerak</source>
        <translation>Reduce Motion</translation>
    </message>
    <message>
        <source>MENTAH</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>Mode Santai</source>
        <translation>Relaxed Mode</translation>
    </message>
    <message>
        <source>PAS</source>
        <translation>JUST RIGHT</translation>
    </message>
    <message>
        <source>Pelanggan 1,5x lebih sabar dan zona hijau wajan lebih lebar. Hari santai ditandai daun; quest dan popularitas tetap sama.</source>
        <translation>Customers are 1.5x more patient and the wok's green zone is wider. Relaxed days are marked with a leaf; quests and fame work as usual.</translation>
    </message>
    <message>
        <source>Pendapatan</source>
        <translation>Earnings</translation>
    </message>
    <message>
        <source>Riwayat</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Semua</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Semua teks di semua layar ikut membesar.</source>
        <translation>Every text on every screen grows with it.</translation>
    </message>
    <message>
        <source>Setiap tanda warna juga diberi bentuk atau kata, dengan warna yang tetap beda bagi mata buta warna.</source>
        <translation>Every colour cue also gets a shape or a word, in colours that stay apart for colour-blind eyes.</translation>
    </message>
    <message>
        <source>Tanpa koin melayang, pantulan dan guncangan; yang muncul cukup memudar.</source>
        <translation>No rising coins, bounces or shakes; things simply fade in.</translation>
    </message>
    <message>
        <source>Total %d hari: pendapatan %s (tip %s)</source>
        <translation>Total of %d days: earnings %s (tips %s)</translation>
    </message>
    <message>
        <source>Ukuran Teks</source>
        <translation>Text Size</translation>
    </message>
    <message>
        <source>Warna Aman</source>
        <translation>Colour-Safe Cues</translation>
    </message>
</context>
</TS>
