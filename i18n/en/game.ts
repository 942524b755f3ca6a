<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>Popularitas %d</source>
        <translation>Fame %d</translation>
    </message>
    <message>
        <source>Popularitas</source>
        <translation>Fame</translation>
    </message>
    <message>
        <source>Level %d (QP %d/%d)</source>
        <translation>Level %d (QP %d/%d)</translation>
    </message>
    <message>
        <source>Waktu %s</source>
        <translation>Time %s</translation>
    </message>
    <message>
        <source>Uang: %s</source>
        <translation>Money: %s</translation>
    </message>
    <message>
        <source>Tas</source>
        <translation>Bag</translation>
    </message>
    <message>
        <source>Quest</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>Jeda</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Seblak berhenti sebentar. Pelanggan tetap menunggu.</source>
        <translation>The stall is on a short break. Customers are still waiting.</translation>
    </message>
    <message>
        <source>Lanjut Jualan</source>
        <translation>Keep Selling</translation>
    </message>
    <message>
        <source>Tutup Seblak Sekarang</source>
        <translation>Close the Stall Now</translation>
    </message>
    <message>
        <source>Musik / Suara: Nyala/Mati</source>
        <translation>Music / Sound: On/Off</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lanjut</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Batal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAGI VIRAL! Pelanggan membludak, popularitas x2 hari ini!</source>
        <translation>YOU'RE VIRAL! Customers are flooding in, fame x2 today!</translation>
    </message>
    <message>
        <source>Seblak buka! Seret toping ke wajan, tambah cabai, lalu Masak. Jangan lupa diaduk!</source>
        <translation>The stall is open! Drag toppings into the wok, add chili, then Cook. Don't forget to stir!</translation>
    </message>
    <message>
        <source>Food Vlogger datang! Sajikan bintang 3 biar viral.</source>
        <translation>A food vlogger is here! Serve three stars to go viral.</translation>
    </message>
    <message>
        <source>Seblak siap (%s)! Tekan Sajikan pada pelanggan yang pesan.</source>
        <translation>Seblak ready (%s)! Press Serve on the customer who ordered it.</translation>
    </message>
    <message>
        <source>Seblak dibuang.</source>
        <translation>Seblak thrown away.</translation>
    </message>
    <message>
        <source>%s ganti pesanan! Sekarang minta pedas level %d.</source>
        <translation>%s changed the order! Now wants spice level %d.</translation>
    </message>
    <message>
        <source>%d/3 bintang. +%s (tip %s)</source>
        <translation>%d/3 stars. +%s (tip %s)</translation>
    </message>
    <message>
        <source>  %s senang banget! Popularitas +%d</source>
        <translation>  %s is thrilled! Fame +%d</translation>
    </message>
    <message>
        <source>Seblaknya %s!</source>
        <translation>The seblak is %s!</translation>
    </message>
    <message>
        <source>Topingnya salah!</source>
        <translation>Wrong toppings!</translation>
    </message>
    <message>
        <source>Level pedasnya salah!</source>
        <translation>Wrong spice level!</translation>
    </message>
    <message>
        <source>Gaya seblaknya salah (kuah/nyemek/kering)!</source>
        <translation>Wrong style (soupy/saucy/dry)!</translation>
    </message>
    <message>
        <source>Minumannya salah!</source>
        <translation>Wrong drink!</translation>
    </message>
    <message>
        <source>Pesanannya salah!</source>
        <translation>Wrong order!</translation>
    </message>
    <message>
        <source> Pelanggan pergi tanpa bayar.</source>
        <translation> The customer left without paying.</translation>
    </message>
    <message>
        <source>Buka Seblak!</source>
        <translation>Open the Stall!</translation>
    </message>
    <message>
        <source>Mentah</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Kurang matang</source>
        <translation>Undercooked</translation>
    </message>
    <message>
        <source>Pas!</source>
        <translation>Just right!</translation>
    </message>
    <message>
        <source>Agak lewat</source>
        <translation>A bit overdone</translation>
    </message>
    <message>
        <source>Gosong</source>
        <translation>Burnt</translation>
    </message>
    <message>
        <source>Wajan %d: kosong</source>
        <translation>Wok %d: empty</translation>
    </message>
    <message>
        <source>Wajan %d: %s</source>
        <translation>Wok %d: %s</translation>
    </message>
    <message>
        <source>Wajan %d ADUK!: %s</source>
        <translation>Wok %d STIR!: %s</translation>
    </message>
    <message>
        <source>Wajan %d SIAP (%s): %s</source>
        <translation>Wok %d READY (%s): %s</translation>
    </message>
    <message>
        <source>Wajan %d SIAP (%s)</source>
        <translation>Wok %d READY (%s)</translation>
    </message>
    <message>
        <source>Wajan %d: %s</source>
        <translation>Wok %d: %s</translation>
    </message>
    <message>
        <source>Wajan %d: masak</source>
        <translation>Wok %d: cooking</translation>
    </message>
    <message>
        <source>Wajan %d: masak... pedas %d</source>
        <translation>Wok %d: cooking... spice %d</translation>
    </message>
    <message>
        <source>Wajan %d: pedas %d</source>
        <translation>Wok %d: spice %d</translation>
    </message>
    <message>
        <source>Wajan %d: ADUK!</source>
        <translation>Wok %d: STIR!</translation>
    </message>
    <message>
        <source>Wajan %d: SIAP</source>
        <translation>Wok %d: READY</translation>
    </message>
    <message>
        <source>%s | pedas %d</source>
        <translation>%s | spice %d</translation>
    </message>
    <message>
        <source>Angkat!</source>
        <translation>Lift!</translation>
    </message>
    <message>
        <source>Masak</source>
        <translation>Cook</translation>
    </message>
    <message>
        <source>MASAK</source>
        <translation>COOK</translation>
    </message>
    <message>
        <source>Ulang</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Buang</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>SAJIKAN</source>
        <translation>SERVE</translation>
    </message>
    <message>
        <source>Sajikan</source>
        <translation>Serve</translation>
    </message>
    <message>
        <source>ANGKAT (belum)</source>
        <translation>LIFT (not yet)</translation>
    </message>
    <message>
        <source>ANGKAT SEKARANG!</source>
        <translation>LIFT NOW!</translation>
    </message>
    <message>
        <source>ANGKAT! GOSONG!</source>
        <translation>LIFT! IT'S BURNING!</translation>
    </message>
    <message>
        <source>ANGKAT!</source>
        <translation>LIFT!</translation>
    </message>
    <message>
        <source>Cabai +1</source>
        <translation>Chili +1</translation>
    </message>
    <message>
        <source>Tanpa</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Minum:</source>
        <translation>Drink:</translation>
    </message>
    <message>
        <source>Pedas %d/%d</source>
        <translation>Spice %d/%d</translation>
    </message>
    <message>
        <source>Pedas maksimal di sini: level %d.</source>
        <translation>Maximum spice here: level %d.</translation>
    </message>
    <message>
        <source>Pedas %d / %d</source>
        <translation>Spice %d / %d</translation>
    </message>
    <message>
        <source>Mangkuk: kerupuk%s | pedas %d</source>
        <translation>Bowl: crackers%s | spice %d</translation>
    </message>
    <message>
        <source>Cocok dengan pesanan %s! Tekan Masak.</source>
        <translation>Matches %s's order! Press Cook.</translation>
    </message>
    <message>
        <source>Belum cocok dengan pesanan.</source>
        <translation>Doesn't match the order yet.</translation>
    </message>
    <message>
        <source>Belum ada pesanan</source>
        <translation>No order yet</translation>
    </message>
    <message>
        <source>%s (%d/%d):</source>
        <translation>%s (%d/%d):</translation>
    </message>
    <message>
        <source>Stok toping kurang! Belanja ke pasar atau pesan antar.</source>
        <translation>Not enough toppings in stock! Shop at the market or order a delivery.</translation>
    </message>
    <message>
        <source>Semua wajan penuh! Sajikan atau buang dulu.</source>
        <translation>Every wok is full! Serve or discard a bowl first.</translation>
    </message>
    <message>
        <source>Sudah sesuai pesanan? Tekan Masak!</source>
        <translation>Does it match the order? Press Cook!</translation>
    </message>
    <message>
        <source>Seret toping ke wajan (atau ketuk), lalu tambah cabai.</source>
        <translation>Drag toppings into the wok (or tap them), then add chili.</translation>
    </message>
    <message>
        <source>Putar jari di wajan untuk mengaduk. Angkat di zona hijau.</source>
        <translation>Circle your finger on the wok to stir. Lift in the green zone.</translation>
    </message>
    <message>
        <source>ADUK! Putar jarimu di wajan biar tidak gosong!</source>
        <translation>STIR! Circle your finger on the wok so it doesn't burn!</translation>
    </message>
    <message>
        <source>Siap! Tekan Sajikan di kartu wajan.</source>
        <translation>Ready! Press Serve on the wok card.</translation>
    </message>
    <message>
        <source>Tekan Sajikan pada pelanggan yang pesan.</source>
        <translation>Press Serve on the customer who ordered it.</translation>
    </message>
    <message>
        <source>Lepas di sini!</source>
        <translation>Drop it here!</translation>
    </message>
    <message>
        <source>Seblak + %s</source>
        <translation>Seblak + %s</translation>
    </message>
    <message>
        <source>Pedas %d</source>
        <translation>Spice %d</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Santai</source>
        <translation>Relaxed</translation>
    </message>
    <message>
        <source>Mulai gelisah</source>
        <translation>Getting restless</translation>
    </message>
    <message>
        <source>Kesal!</source>
        <translation>Annoyed!</translation>
    </message>
    <message>
        <source>tidak pedas</source>
        <translation>not spicy</translation>
    </message>
    <message>
        <source>  (ganti pesanan!)</source>
        <translation>  (changed order!)</translation>
    </message>
    <message>
        <source>Quest Level %d</source>
        <translation>Level %d Quests</translation>
    </message>
    <message>
        <source>Mudah</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Sedang</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Sulit</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>SELESAI  +%d QP</source>
        <translation>DONE  +%d QP</translation>
    </message>
    <message>
        <source>%s   +%d QP</source>
        <translation>%s   +%d QP</translation>
    </message>
    <message>
        <source>Tantangan Tambahan</source>
        <translation>Bonus Challenge</translation>
    </message>
    <message>
        <source>Tantangan Tambahan: %s - %s%s</source>
        <translation>Bonus Challenge: %s - %s%s</translation>
    </message>
    <message>
        <source>  (BERHASIL: QP x2!)</source>
        <translation>  (SUCCESS: QP x2!)</translation>
    </message>
    <message>
        <source>  (gagal)</source>
        <translation>  (failed)</translation>
    </message>
    <message>
        <source>QP %d / %d untuk naik level</source>
        <translation>QP %d / %d to level up</translation>
    </message>
    <message>
        <source>terbaik %s / %s</source>
        <translation>best %s / %s</translation>
    </message>
    <message>
        <source>terbaik %d%% / %d%%</source>
        <translation>best %d%% / %d%%</translation>
    </message>
    <message>
        <source>terbaik %d / %d</source>
        <translation>best %d / %d</translation>
    </message>
    <message>
        <source>beruntun %d / %d</source>
        <translation>streak %d / %d</translation>
    </message>
    <message>
        <source>%d / %d</source>
        <translation>%d / %d</translation>
    </message>
    <message>
        <source>%d/%d QP</source>
        <translation>%d/%d QP</translation>
    </message>
    <message>
        <source>+%d QP</source>
        <translation>+%d QP</translation>
    </message>
    <message>
        <source>Seblakmu</source>
        <translation>Your Seblak</translation>
    </message>
    <message>
        <source>Kalahkan %s: butuh %d popularitas lagi.</source>
        <translation>Beat %s: you need %d more fame.</translation>
    </message>
    <message>
        <source>Peringkat online aktif (Google Play Games).</source>
        <translation>Online ranking active (Google Play Games).</translation>
    </message>
    <message>
        <source>Peringkat online: segera hadir lewat Google Play Games saat game rilis.</source>
        <translation>Online ranking: coming soon through Google Play Games when the game launches.</translation>
    </message>
    <message>
        <source>Peringkat Seblak Jakarta</source>
        <translation>Jakarta Seblak Ranking</translation>
    </message>
    <message>
        <source>Peringkat</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Gelarmu: %s</source>
        <translation>Your title: %s</translation>
    </message>
    <message>
        <source>Gelar berikutnya: %s (Level %d)</source>
        <translation>Next title: %s (Level %d)</translation>
    </message>
    <message>
        <source>Kamu seblak nomor 1 se-Jakarta! Pertahankan!</source>
        <translation>You're the number 1 seblak in Jakarta! Keep it up!</translation>
    </message>
    <message>
        <source>Berikutnya: kalahkan %s (popularitas %d).</source>
        <translation>Next: beat %s (fame %d).</translation>
    </message>
    <message>
        <source>Hari %d - %s, %s</source>
        <translation>Day %d - %s, %s</translation>
    </message>
    <message>
        <source>Gelar: %s  -  Peringkat #%d dari %d seblak se-Jakarta</source>
        <translation>Title: %s  -  Rank #%d of %d seblak stalls in Jakarta</translation>
    </message>
    <message>
        <source>Level %d. Kumpulkan %d QP dari quest untuk naik level (sekarang %d QP).</source>
        <translation>Level %d. Collect %d QP from quests to level up (now %d QP).</translation>
    </message>
    <message>
        <source>Kondisi hari ini - </source>
        <translation>Today's conditions - </translation>
    </message>
    <message>
        <source>Stok menipis: %s.</source>
        <translation>Running low: %s.</translation>
    </message>
    <message>
        <source>Stok menipis: %s. Belanja dulu!</source>
        <translation>Running low: %s. Go shopping first!</translation>
    </message>
    <message>
        <source>Promo aktif hari ini: pelanggan lebih ramai!</source>
        <translation>Promotion running today: more customers!</translation>
    </message>
    <message>
        <source>Kamu bisa pindah ke %s di %s! Buka menu Pindah Tempat.</source>
        <translation>You can move to %s in %s! Open the Move menu.</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Upgrade (%d tersedia)</source>
        <translation>Upgrades (%d available)</translation>
    </message>
    <message>
        <source>Karyawan</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Karyawan (%d)</source>
        <translation>Staff (%d)</translation>
    </message>
    <message>
        <source>Pindah Tempat</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Promo Hari Ini (%s)</source>
        <translation>Today's Promotion (%s)</translation>
    </message>
    <message>
        <source>Cabang (%d/%d)</source>
        <translation>Branches (%d/%d)</translation>
    </message>
    <message>
        <source>Cabang Seblak</source>
        <translation>Seblak Branches</translation>
    </message>
    <message>
        <source>Pengaturan</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Cara Bermain</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Selamat datang di Lumbaroka!</source>
        <translation>Welcome to Lumbaroka!</translation>
    </message>
    <message>
        <source>Kamu baru buka gerobak seblak di Rawamangun, Jakarta. Mulai dari kecil, jadilah seblak paling terkenal se-Jakarta!</source>
        <translation>You've just opened a seblak cart in Rawamangun, Jakarta. Start small and become the most famous seblak in the city!</translation>
    </message>
    <message>
        <source>Pilih penjualnya:</source>
        <translation>Choose your seller:</translation>
    </message>
    <message>
        <source>Penjual Cewek</source>
        <translation>Female Seller</translation>
    </message>
    <message>
        <source>Penjual Cowok</source>
        <translation>Male Seller</translation>
    </message>
    <message>
        <source>Sebelumnya</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Berikutnya</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Lewati</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Ayo Jualan!</source>
        <translation>Let's Sell!</translation>
    </message>
    <message>
        <source>1/6  Pesanan</source>
        <translation>1/6  Orders</translation>
    </message>
    <message>
        <source>2/6  Tuang ke Wajan</source>
        <translation>2/6  Into the Wok</translation>
    </message>
    <message>
        <source>3/6  Aduk &amp; Angkat</source>
        <translation>3/6  Stir &amp; Lift</translation>
    </message>
    <message>
        <source>4/6  Sajikan</source>
        <translation>4/6  Serve</translation>
    </message>
    <message>
        <source>5/6  Pasar &amp; Tas</source>
        <translation>5/6  Market &amp; Bag</translation>
    </message>
    <message>
        <source>6/6  Quest &amp; Level</source>
        <translation>6/6  Quests &amp; Levels</translation>
    </message>
    <message>
        <source>1/6  Jalan-jalan</source>
        <translation>1/6  Walking Around</translation>
    </message>
    <message>
        <source>2/6  Pesanan</source>
        <translation>2/6  Orders</translation>
    </message>
    <message>
        <source>3/6  Masak</source>
        <translation>3/6  Cooking</translation>
    </message>
    <message>
        <source>5/6  Warga &amp; Pasar</source>
        <translation>5/6  Neighbours &amp; Market</translation>
    </message>
    <message>
        <source>Bahasa</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Bahasa Indonesia</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Musik</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Efek Suara</source>
        <translation>Sound Effects</translation>
    </message>
    <message>
        <source>Tampilan</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Klasik</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Jalanan 3D</source>
        <translation>3D Street</translation>
    </message>
    <message>
        <source>Getar</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Hapus Semua Progres</source>
        <translation>Delete All Progress</translation>
    </message>
    <message>
        <source>Yakin? Semua progres hilang. Tekan lagi.</source>
        <translation>Are you sure? All progress will be lost. Press again.</translation>
    </message>
    <message>
        <source>Lumbaroka v%s</source>
        <translation>Lumbaroka v%s</translation>
    </message>
    <message>
        <source>Pasar</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Pasar Pagi. Jalan ke lapak untuk belanja. Wajan di gerobak tetap masak!</source>
        <translation>Morning market. Walk up to a stall to shop. The woks back at the cart keep cooking!</translation>
    </message>
    <message>
        <source>Harga normal, tanpa ongkir. Diskon hari ini: %s -%d%%</source>
        <translation>Regular prices, no delivery fee. Today's deal: %s -%d%%</translation>
    </message>
    <message>
        <source>%s (%d)
+%d  %s%s</source>
        <translation>%s (%d)
+%d  %s%s</translation>
    </message>
    <message>
        <source>DISKON</source>
        <translation>DEAL</translation>
    </message>
    <message>
        <source>Balik ke Kompor</source>
        <translation>Back to the Stove</translation>
    </message>
    <message>
        <source>Ke Pasar</source>
        <translation>To the Market</translation>
    </message>
    <message>
        <source>Belum ada barang yang kamu butuhkan di lapak ini.</source>
        <translation>This stall has nothing you need yet.</translation>
    </message>
    <message>
        <source>Kamu pergi dari kompor. Wajan tetap masak dan pelanggan menunggu!</source>
        <translation>You've left the stove. The woks keep cooking and customers keep waiting!</translation>
    </message>
    <message>
        <source>Kembali di kompor. Ayo masak lagi!</source>
        <translation>Back at the stove. Let's cook!</translation>
    </message>
    <message>
        <source>Penjual sedang pergi dari kompor... Wajan tetap masak! Ketuk gerobak di gambar untuk kembali.</source>
        <translation>The seller is away from the stove... The woks keep cooking! Tap the cart in the picture to go back.</translation>
    </message>
    <message>
        <source>Bahan (porsi)</source>
        <translation>Ingredients (portions)</translation>
    </message>
    <message>
        <source>Barang (boost &amp; kosmetik)</source>
        <translation>Items (boosts &amp; cosmetics)</translation>
    </message>
    <message>
        <source>Belum ada barang. Boost dan kosmetik nanti masuk ke sini.</source>
        <translation>No items yet. Boosts and cosmetics will go here.</translation>
    </message>
    <message>
        <source>%s x%d</source>
        <translation>%s x%d</translation>
    </message>
    <message>
        <source>Stok kurang? Ketuk PASAR di gambar warung, penjual jalan ke sana. Permainan dijeda selama tas terbuka.</source>
        <translation>Low on stock? Tap the MARKET in the picture of the stall and the seller walks there. The game is paused while the bag is open.</translation>
    </message>
    <message>
        <source>Stok kurang? Jalan ke PASAR lewat gerbang di ujung kanan gang. Permainan dijeda selama tas terbuka.</source>
        <translation>Low on stock? Walk to the MARKET through the gate at the right end of the alley. The game is paused while the bag is open.</translation>
    </message>
    <message>
        <source>%d porsi</source>
        <translation>%d portions</translation>
    </message>
    <message>
        <source>Kamu</source>
        <translation>You</translation>
    </message>
    <message>
        <source>+%d cabang</source>
        <translation>+%d branches</translation>
    </message>
    <message>
        <source>VIRAL!</source>
        <translation>VIRAL!</translation>
    </message>
    <message>
        <source>SEBLAK!</source>
        <translation>SEBLAK!</translation>
    </message>
    <message>
        <source>SEBLAK PEDAS!</source>
        <translation>SPICY SEBLAK!</translation>
    </message>
    <message>
        <source>PEDAS NAMPOL!</source>
        <translation>KNOCKOUT SPICY!</translation>
    </message>
    <message>
        <source>PASAR</source>
        <translation>MARKET</translation>
    </message>
    <message>
        <source>GANG</source>
        <translation>ALLEY</translation>
    </message>
    <message>
        <source>TUTUP</source>
        <translation>CLOSED</translation>
    </message>
    <message>
        <source>KOMEDI PUTAR</source>
        <translation>CAROUSEL</translation>
    </message>
    <message>
        <source>PASAR KAGET</source>
        <translation>POP-UP MARKET</translation>
    </message>
    <message>
        <source>PASAR PAGI</source>
        <translation>MORNING MARKET</translation>
    </message>
    <message>
        <source>STOK</source>
        <translation>STOCK</translation>
    </message>
    <message>
        <source>Upgrade Seblak</source>
        <translation>Seblak Upgrades</translation>
    </message>
    <message>
        <source>Uang: %s. Upgrade berlaku permanen.</source>
        <translation>Money: %s. Upgrades are permanent.</translation>
    </message>
    <message>
        <source>Sudah punya</source>
        <translation>Owned</translation>
    </message>
    <message>
        <source>Beli</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Butuh %s</source>
        <translation>Needs %s</translation>
    </message>
    <message>
        <source>Pesan Antar Stok</source>
        <translation>Stock Delivery</translation>
    </message>
    <message>
        <source>Pesan Antar Stok (lewat telepon)</source>
        <translation>Stock Delivery (by phone)</translation>
    </message>
    <message>
        <source>Uang: %s. Satu paket = %d porsi. Toping terpakai saat kamu menekan Masak.</source>
        <translation>Money: %s. One pack = %d portions. Toppings are used when you press Cook.</translation>
    </message>
    <message>
        <source>Harga sudah termasuk ongkir %d%%. Mau lebih murah? Saat seblak buka, jalan ke PASAR dan belanja di sana.</source>
        <translation>Prices include a %d%% delivery fee. Want it cheaper? While the stall is open, walk to the MARKET and shop there.</translation>
    </message>
    <message>
        <source>%s: %d porsi</source>
        <translation>%s: %d portions</translation>
    </message>
    <message>
        <source>+%d porsi</source>
        <translation>+%d portions</translation>
    </message>
    <message>
        <source>Pindah ke %s, %s</source>
        <translation>Move to %s, %s</translation>
    </message>
    <message>
        <source>Syarat:</source>
        <translation>Requirements:</translation>
    </message>
    <message>
        <source>Level %d  (sekarang %d)</source>
        <translation>Level %d  (now %d)</translation>
    </message>
    <message>
        <source>Uang %s  (sekarang %s)</source>
        <translation>Money %s  (now %s)</translation>
    </message>
    <message>
        <source>Popularitas %d  (sekarang %d)</source>
        <translation>Fame %d  (now %d)</translation>
    </message>
    <message>
        <source>Pindah sekarang!</source>
        <translation>Move now!</translation>
    </message>
    <message>
        <source>Seblakmu sudah di tempat terbaik!</source>
        <translation>Your seblak is already at the best spot!</translation>
    </message>
    <message>
        <source>Selamat! Seblakmu sekarang %s di %s. Ada stok awal untuk toping baru.</source>
        <translation>Congratulations! Your seblak is now %s in %s. You get starter stock for the new toppings.</translation>
    </message>
    <message>
        <source>Uang: %s. Gaji dibayar tiap tutup seblak; kalau uang tidak cukup, karyawan berhenti.</source>
        <translation>Money: %s. Wages are paid each time the stall closes; if there isn't enough money, staff quit.</translation>
    </message>
    <message>
        <source>%s/hari</source>
        <translation>%s/day</translation>
    </message>
    <message>
        <source>Rekrut</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>Berhentikan</source>
        <translation>Let Go</translation>
    </message>
    <message>
        <source>Gaji karyawan: %s / hari (dibayar saat tutup seblak).</source>
        <translation>Staff wages: %s / day (paid when the stall closes).</translation>
    </message>
    <message>
        <source>Uang: %s. Tiap cabang memberi penghasilan setiap tutup seblak.</source>
        <translation>Money: %s. Every branch pays income each time the stall closes.</translation>
    </message>
    <message>
        <source>Penghasilan %s / hari</source>
        <translation>Earns %s / day</translation>
    </message>
    <message>
        <source>Sudah buka</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Buka (%s)</source>
        <translation>Open (%s)</translation>
    </message>
    <message>
        <source>Penghasilan cabang: %s / hari.</source>
        <translation>Branch income: %s / day.</translation>
    </message>
    <message>
        <source>Tutup Seblak - Hari %d</source>
        <translation>Stall Closed - Day %d</translation>
    </message>
    <message>
        <source>Pelanggan dilayani: %d   (salah: %d, kabur: %d)</source>
        <translation>Customers served: %d   (wrong: %d, walked out: %d)</translation>
    </message>
    <message>
        <source>Pendapatan: %s   (termasuk tip %s)</source>
        <translation>Earnings: %s   (including %s in tips)</translation>
    </message>
    <message>
        <source>Kepuasan: %d%%   Popularitas: %+d</source>
        <translation>Satisfaction: %d%%   Fame: %+d</translation>
    </message>
    <message>
        <source>Quest selesai hari ini:</source>
        <translation>Quests completed today:</translation>
    </message>
    <message>
        <source>- %s  (+%d QP)</source>
        <translation>- %s  (+%d QP)</translation>
    </message>
    <message>
        <source>  Tantangan berhasil! Bonus %s</source>
        <translation>  Challenge met! Bonus %s</translation>
    </message>
    <message>
        <source>Penghasilan cabang: +%s</source>
        <translation>Branch income: +%s</translation>
    </message>
    <message>
        <source>Gaji karyawan: -%s</source>
        <translation>Staff wages: -%s</translation>
    </message>
    <message>
        <source>Tukang Belanja beli stok: -%s</source>
        <translation>Errand runner bought stock: -%s</translation>
    </message>
    <message>
        <source>%s berhenti karena gaji tidak dibayar!</source>
        <translation>%s quit because their wage wasn't paid!</translation>
    </message>
    <message>
        <source>NAIK LEVEL! Sekarang Level %d. Quest baru sudah siap.</source>
        <translation>LEVEL UP! You're now Level %d. New quests are ready.</translation>
    </message>
    <message>
        <source>Gelar baru: %s!</source>
        <translation>New title: %s!</translation>
    </message>
    <message>
        <source>NAIK PERINGKAT! Sekarang #%d dari %d.</source>
        <translation>RANK UP! Now #%d of %d.</translation>
    </message>
    <message>
        <source>Seblak buka! Jalan ke kompor (belakang gerobak) dan tekan Masak. Pelanggan datang dari ujung gang.</source>
        <translation>The stall is open! Walk to the stove (behind the cart) and press Cook. Customers come in from the ends of the alley.</translation>
    </message>
    <message>
        <source>Seblak siap (%s)! Tekan Sajikan di kompor atau di tiket pelanggan. Tidak perlu jalan.</source>
        <translation>Seblak ready (%s)! Press Serve at the stove or on the customer's ticket. No need to walk.</translation>
    </message>
    <message>
        <source>Kompor</source>
        <translation>Stove</translation>
    </message>
    <message>
        <source>Buka</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Belanja</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Ngobrol</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Jalan ke kompor dulu.</source>
        <translation>Walk to the stove first.</translation>
    </message>
    <message>
        <source>Belum ada pelanggan yang menunggu.</source>
        <translation>No customers waiting yet.</translation>
    </message>
    <message>
        <source>Untuk ke pasar, gerobak harus ditutup. Pelanggan yang menunggu akan pulang, dan tidak ada yang bisa beli sampai kamu kembali ke kompor.</source>
        <translation>To go to the market you have to close the cart. Waiting customers will go home, and nobody can buy until you're back at the stove.</translation>
    </message>
    <message>
        <source>Tutup seblak dulu?</source>
        <translation>Close the stall first?</translation>
    </message>
    <message>
        <source>Tutup seblak &amp; ke pasar</source>
        <translation>Close the stall &amp; go to the market</translation>
    </message>
    <message>
        <source>Seblak tutup sementara. %d pelanggan pulang.</source>
        <translation>Stall closed for now. %d customers went home.</translation>
    </message>
    <message>
        <source>Seblak buka lagi!</source>
        <translation>The stall is open again!</translation>
    </message>
    <message>
        <source>Kembali ke gang.</source>
        <translation>Back in the alley.</translation>
    </message>
    <message>
        <source>Yah, tutup...</source>
        <translation>Aw, it's closed...</translation>
    </message>
    <message>
        <source>Makasih!</source>
        <translation>Thanks!</translation>
    </message>
    <message>
        <source>Lama banget...</source>
        <translation>Took forever...</translation>
    </message>
    <message>
        <source>Pesananku ya: %s</source>
        <translation>Here's my order: %s</translation>
    </message>
    <message>
        <source>pedes %d</source>
        <translation>spice %d</translation>
    </message>
    <message>
        <source>gak pedes</source>
        <translation>no spice</translation>
    </message>
    <message>
        <source>%s sekarang %s kamu!</source>
        <translation>%s is now your %s!</translation>
    </message>
    <message>
        <source>  SIAP!</source>
        <translation>  READY!</translation>
    </message>
    <message>
        <source>Tantangan Tambahan: %s - quest '%s': %s. Berhasil = QP x2 + bonus uang.</source>
        <translation>Bonus Challenge: %s - quest '%s': %s. Success = QP x2 + bonus money.</translation>
    </message>
    <message>
        <source>Pelanggan pertamamu segera datang. Ikuti lingkaran kuning: kita masak mangkuk pertama bersama!</source>
        <translation>Your first customer is on the way. Follow the yellow ring: we cook the first bowl together!</translation>
    </message>
    <message>
        <source>%s tidak dipesan. Ketuk sekali lagi untuk mengeluarkannya.</source>
        <translation>%s was not ordered. Tap it once more to take it out.</translation>
    </message>
    <message>
        <source>Ketuk %s: pelanggan memesannya.</source>
        <translation>Tap %s: the customer ordered it.</translation>
    </message>
    <message>
        <source>Cabainya kebanyakan. Tekan -1 untuk mengurangi.</source>
        <translation>Too much chili. Press -1 to take one back.</translation>
    </message>
    <message>
        <source>Ketuk Cabai sekali untuk tiap level pedas: pesanannya pedas %d.</source>
        <translation>Tap Chili once per spice level: the order is spice level %d.</translation>
    </message>
    <message>
        <source>Mangkuknya sudah sesuai pesanan. Tekan Masak!</source>
        <translation>The bowl matches the order. Press Cook!</translation>
    </message>
    <message>
        <source>Putar jarimu di atas wajan untuk mengaduk sampai bar masuk zona hijau.</source>
        <translation>Circle your finger over the wok to stir until the bar reaches the green zone.</translation>
    </message>
    <message>
        <source>Zona hijau! Tekan Angkat! sekarang.</source>
        <translation>Green zone! Press Lift! now.</translation>
    </message>
    <message>
        <source>Seblaknya siap. Tekan Sajikan di kartu pelanggan.</source>
        <translation>The seblak is ready. Press Serve on the customer&apos;s card.</translation>
    </message>
    <message>
        <source>Mangkuk pertamamu tersaji. Sekarang kompornya milikmu!</source>
        <translation>Your first bowl is served. The stove is yours now!</translation>
    </message>
    <message>
        <source>Panduan dilewati. Selamat berjualan!</source>
        <translation>Guide skipped. Happy selling!</translation>
    </message>
    <message>
        <source>Lewati panduan</source>
        <translation>Skip the guide</translation>
    </message>
    <message>
        <source>Bintang hari ini: %d dari %d</source>
        <translation>Stars today: %d of %d</translation>
    </message>
    <message>
        <source>Quest selesai! %s  +%d QP</source>
        <translation>Quest done! %s  +%d QP</translation>
    </message>
</context>
</TS>
