// The sentences of the test card: one in each of the game's languages, written for it.
#pragma once

namespace fc {

struct TestCardSample {
  const char* language;  // the language's own name
  const char* text;
  bool arabic = false;
};

inline constexpr TestCardSample kTestCardSamples[] = {
    {"English", "The rain stopped just as she reached the café door."},
    {"Português", "Não sei por quê, mas hoje o coração bate mais rápido."},
    {"Français", "Elle a laissé un mot sur la table : « À ce soir, près du pont. »"},
    {"Español", "¿Quieres caminar conmigo hasta el puerto esta noche?"},
    {"Italiano", "Perché non mi hai detto che saresti tornata così presto?"},
    {"Türkçe", "İstanbul'da ılık bir akşam: çay, şarkılar ve gülüşler."},
    {"العربية", "التقينا صدفة في المقهى، وبعد 15 دقيقة شعرت أنني أعرفه منذ سنوات.", true},
    {"Русский", "Он ждал её у фонтана, держа в руках букет ромашек."},
    {"中文", "雨停了，她在咖啡馆门口对我微笑，好像我们早就认识。"},
    {"Filipino", "Hinintay kita sa tabi ng dagat hanggang lumubog ang araw."},
    {"Polski", "Księżyc świecił nad rzeką, a ona łagodnie ścisnęła jego dłoń."},
};

}  // namespace fc
