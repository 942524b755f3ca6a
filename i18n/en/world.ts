<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Lumbaroka</name>
    <message>
        <source>Geser tongkat di kiri bawah untuk berjalan (di keyboard: WASD atau panah). Tombol bulat di kanan bawah melakukan apa yang ada di dekatmu: masak di kompor, menyajikan, ngobrol, atau belanja.</source>
        <translation>Slide the stick at the bottom left to walk (on a keyboard: WASD or the arrows). The round button at the bottom right does whatever is near you: cook at the stove, serve, chat or shop.</translation>
    </message>
    <message>
        <source>Pelanggan datang dari ujung gang dan menunggu di depan gerobak. Pesanannya ada di gelembung di atas kepalanya dan di tiket di bagian atas layar. Bar di atas kepalanya adalah kesabarannya.</source>
        <translation>Customers come from the end of the alley and wait in front of the cart. Their order is in the bubble over their head and on the ticket at the top of the screen. The bar over their head is their patience.</translation>
    </message>
    <message>
        <source>Berdiri di belakang gerobak dan tekan Masak. Seret toping ke wajan, tambah cabai untuk tiap level pedas, lalu tekan Masak. Aduk dengan memutar jarimu di atas wajan, dan angkat saat bar ada di zona hijau.</source>
        <translation>Stand behind the cart and press Cook. Drag toppings into the wok, add chili once for every spice level, then press Cook. Stir by circling your finger over the wok, and lift it while the bar is in the green zone.</translation>
    </message>
    <message>
        <source>Kalau seblak sudah siap, jalan ke pelanggan yang memesan dan tekan Sajikan. Pesanan yang benar, cepat dan matangnya pas berarti 3 bintang dan tip.</source>
        <translation>When the seblak is ready, walk to the customer who ordered it and press Serve. The right order, served fast and cooked just right, earns 3 stars and a tip.</translation>
    </message>
    <message>
        <source>Pelanggan tetap punya nama. Layani mereka dengan baik, nanti mereka jadi langganan lalu teman: tipnya lebih besar dan sabarnya lebih lama. Ngobrol juga dengan tetangga. Kalau stok habis, jalan ke pasar di ujung kanan gang.</source>
        <translation>Regular customers have names. Serve them well and they become regulars, then friends: bigger tips and more patience. Chat with the neighbours too. When your stock runs out, walk to the market at the right end of the alley.</translation>
    </message>
</context>
</TS>
