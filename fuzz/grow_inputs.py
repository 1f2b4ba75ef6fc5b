#!/usr/bin/env python3
"""Writes the large inputs of the fuzz targets: deep nesting and megabyte texts, which mutation alone
rarely reaches and which are too big to keep in the repository.

    grow_inputs.py OUT_DIR   writes OUT_DIR/<target>/<name> for every target

Each input stays within a megabyte, the longest input a fuzz run takes by default."""

import json
import os
import sqlite3
import sys
import tempfile

MB = 1 << 20
DEEP = 100_000  # levels of nesting, far past any bound the parsers set


def record(name, text):
    return {"name": name, "skin": "skin_01", "inventoryMain": text, "inventoryMail": text, "workers": text,
            "buffsActive": text, "progress": text, "questsActive": text, "posx": "1", "posz": "2"}


def inputs():
    deep_array = "[" * DEEP + "]" * DEEP
    deep_open = "[" * DEEP
    deep_object = '{"a":' * DEEP + "1" + "}" * DEEP
    long_text = "a" * (MB - 64)
    yield "Json", "deep-array", deep_array
    yield "Json", "deep-unclosed", deep_open
    yield "Json", "deep-object", deep_object
    yield "Json", "long-text", json.dumps(long_text)
    yield "Json", "long-array", "[" + ",".join(["1.5e300"] * (MB // 9)) + "]"
    yield "Json", "brackets-in-text", json.dumps("[" * (MB // 2))

    yield "SocketIOPacket", "deep-event", '2["x",' + deep_array + "]"
    yield "SocketIOPacket", "deep-unclosed", '2["x",' + deep_open
    yield "SocketIOPacket", "long-name", '2["' + long_text + '"]'
    yield "SocketIOPacket", "long-namespace", "2/" + long_text + ',["x"]'
    yield "SocketIOPacket", "long-ack-id", "2" + "9" * (MB // 2) + '["x"]'
    yield "SocketIOPacket", "long-attachments", "5" + "1" * (MB // 2) + '-["x"]'

    yield "EngineIOOpen", "deep", '{"sid":' + deep_array + "}"
    yield "EngineIOOpen", "long-sid", json.dumps({"sid": long_text, "pingInterval": 1, "pingTimeout": 1})

    yield "WebSocketUrl", "long-host", "ws://" + long_text + ":1/"
    yield "WebSocketUrl", "long-target", "ws://h:1/" + long_text

    items = "101:50:1," * (MB // 10)
    messages = [
        ("deep-message", '2["authorization",' + deep_array + "]"),
        ("deep-record", '2["authorization",{"characters":[' + deep_object + "]}]"),
        ("long-lists", "2" + json.dumps(["authorization", {"characters": [record("Alpha", items[: MB // 8])]}])),
        ("many-characters", "2" + json.dumps(["updateCharacters", {"characters": [record("c%d" % i, "") for i in range(4000)]}])),
        ("many-avatars", "\n".join("2" + json.dumps(["spawnOnlinePlayer", record("p%d" % i, "")]) for i in range(64))),
        ("many-servers", "2" + json.dumps(["clientData", {"clusters": [{"ip": "127.0.0.%d" % (i % 250 + 1), "port": str(i)} for i in range(3000)]}])),
        ("long-chat", "2" + json.dumps(["chatMessage", {"name": "x", "text": "[b]" * (MB // 8)}])),
    ]
    for name, text in messages:
        yield "ServerMessages", name, text

    lists = {
        "inventoryMain": "101:50:1,", "inventoryVault": "1:1:1,", "inventoryResource": "2:3:4,",
        "inventoryEquip": "101:40:1,", "inventoryConsumable": "102:5:1,", "inventoryMail": "101:80:1:purchase,",
        "workers": "101~2~4242~14:5:9~30.0!", "buffsActive": "1:3599.5,", "questsCompleted": "100,",
        "questsActive": "101,", "purchase": "gold_1,", "progress": "Kill[3:12]", "achivementDone": "4,",
        "dailyRewardDone": "1,",
    }
    for key, entry in lists.items():
        yield "CharacterLists", "long-" + key, key + "\n" + entry * ((MB - 64) // len(entry))
        yield "CharacterLists", "one-field-" + key, key + "\n" + "9" * (MB - 64)
    yield "CharacterLists", "brackets-progress", "progress\n" + "Kill[" * (MB // 6)
    yield "CharacterLists", "separators-workers", "workers\n" + "~" * (MB - 64)

    yield "SpawnPointsText", "long", "True:12," * (MB // 8)
    yield "SpawnPointsText", "one-field", "True:" + "1" * (MB - 64)

    yield "NumberText", "digits", "1" * (MB - 1)
    yield "NumberText", "zeros", "0" * (MB - 2) + "7"
    yield "NumberText", "fraction", "0." + "0" * (MB // 2) + "1"
    yield "NumberText", "blanks", " " * (MB // 2) + "5" + " " * (MB // 2 - 64)

    # Kept to a few thousand records: the JSON library's callback parser takes time quadratic in them.
    many_items = [{"id": 100000 + i, "stack": 1} for i in range(3000)]
    yield "ContentLoader", "long-name", "items.json\n" + json.dumps([{"id": 1, "nameEn": long_text[: MB - 100], "stack": 1}])
    yield "ContentLoader", "many-records", "buffs.json\n" + json.dumps(many_items)
    yield "ContentLoader", "long-list", "skins.json\n" + json.dumps(["skin_%d" % i for i in range(MB // 16)])
    yield "ContentLoader", "deep-quest", "quests.json\n" + '[{"id":1,"objectives":' + deep_array + "}]"

    yield "CredentialFile", "long-secret", "credentials 1\n70 " + "61" * (MB // 2 - 64) + "\nend 1\n"
    yield "CredentialFile", "many-lines", "credentials 1\n" + "".join("%s 61\n" % ("%08d" % i).encode().hex() for i in range(MB // 24)) + "end %d\n" % (MB // 24)

    yield "PrefsRows", "long-value", "tlong\ti2\tt" + long_text
    yield "PrefsRows", "many-rows", "\n".join("tkey%d\ti%d\ti%d" % (i, i % 3, i) for i in range(MB // 24))
    yield "PrefsFile", "many-rows", prefs_file(20_000)


def prefs_file(rows):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "prefs.sqlite")
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")
        db.executemany("INSERT INTO prefs VALUES(?, ?, ?)",
                       (("key%d" % i, i % 3, [i, i / 7, "text%d" % i][i % 3]) for i in range(rows)))
        db.commit()
        db.close()
        with open(path, "rb") as f:
            return f.read()


def main():
    out = sys.argv[1]
    for target, name, data in inputs():
        os.makedirs(os.path.join(out, target), exist_ok=True)
        if isinstance(data, str):
            data = data.encode()
        if len(data) > MB:
            raise SystemExit("%s/%s is %d bytes, more than a megabyte" % (target, name, len(data)))
        with open(os.path.join(out, target, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
