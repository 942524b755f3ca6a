<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>  #%d</source>
        <translation>  #%d</translation>
    </message>
    <message>
        <source>#%d</source>
        <translation>#%d</translation>
    </message>
    <message>
        <source>%s, %s</source>
        <translation>%s, %s</translation>
    </message>
    <message>
        <source>Huruf: Nunito (SIL Open Font License). Semua ikon, model 3D dan suara dibuat sendiri untuk Lumbaroka dan dirilis dengan CC0.</source>
        <translation>Font: Nunito (SIL Open Font License). Every icon, 3D model and sound was made for Lumbaroka itself and is released under CC0.</translation>
    </message>
    <message>
        <source>Mati</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Nyala</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Musik / Suara: %s</source>
        <translation>Music / Sound: %s</translation>
    </message>
    <message>
        <source>Pelanggan datang membawa pesanan: toping dan level pedas, nanti juga gaya masak dan minuman. Bar hijau di kartunya adalah kesabarannya. Sajikan sebelum bar itu habis, atau dia pergi.</source>
        <translation>Customers come with an order: toppings and a spice level, later also a cooking style and a drink. The green bar on their card is their patience. Serve them before it runs out, or they leave.</translation>
    </message>
    <message>
        <source>Seret toping ke gambar wajan atau cukup ketuk tombolnya. Tambah cabai sekali untuk tiap level pedas. Kalau isi mangkuk sudah sama dengan pesanan, tekan Masak. Wajan berikutnya bisa langsung diisi.</source>
        <translation>Drag toppings onto the wok, or just tap them. Add one chili per spice level. When the bowl matches the order, press Cook. You can fill the next wok straight away.</translation>
    </message>
    <message>
        <source>Selama wajan masak, putar jarimu di atas gambarnya untuk mengaduk. Kalau tidak diaduk, cepat gosong! Tekan Angkat saat bar wajan ada di zona hijau.</source>
        <translation>While a wok cooks, circle your finger on it to stir. Leave it unstirred and it burns fast! Press Lift while the wok's bar is in the green zone.</translation>
    </message>
    <message>
        <source>Tekan Sajikan di kartu pelanggan yang memesan. Pesanan benar, cepat dan matangnya pas berarti 3 bintang dan tip besar.</source>
        <translation>Press Serve on the card of the customer who ordered. The right order, served fast and cooked just right, means 3 stars and a big tip.</translation>
    </message>
    <message>
        <source>Stok menipis? Ketuk pasar di gambar warung: penjualmu jalan ke sana dan belanja dengan harga normal plus diskon harian. Pesan antar sebelum buka lebih mahal. Selama kamu pergi, wajan tetap masak dan pelanggan tetap menunggu. Tas menunjukkan semua stokmu.</source>
        <translation>Running low? Tap the market in the stall picture: your seller walks there and buys at normal prices, with a daily discount. Phone delivery before opening costs more. While you are away the woks keep cooking and customers keep waiting. The bag shows all your stock.</translation>
    </message>
    <message>
        <source>Quest memberi QP untuk naik level. Satu quest tiap level membawa Tantangan Tambahan: berhasil berarti QP x2 dan bonus uang. Beli stok dan upgrade, lalu pindah ke tempat yang lebih besar sampai seblakmu terkenal se-Jakarta!</source>
        <translation>Quests give QP to level up. One quest per level carries an Extra Challenge: meet it for double QP and bonus money. Buy stock and upgrades, then move to bigger places until your seblak is famous all over Jakarta!</translation>
    </message>
</context>
</TS>
