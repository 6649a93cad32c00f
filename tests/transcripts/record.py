#!/usr/bin/env python3
"""Plays a ceremony through sotsugyo-text --json and writes the commands it chose.

For maintainers who add a transcript: the commands go to CASE.cmds; then
`run_case.sh SOTSUGYO_TEXT GAME_DIR CASE --record` records the frames, which
are read over and committed. The tests never run this file.

Usage: record.py SOTSUGYO_TEXT GAME_DIR CASE {ceremony|death}
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

DEATH_SCENE = 99  # where the status tick leaves a dead player


class Game:
    def __init__(self, binary, game_dir, case):
        self.dir = tempfile.mkdtemp()
        shutil.copytree(os.path.join(game_dir, "cg"), os.path.join(self.dir, "cg"))
        if os.path.exists(case + ".my.dat"):
            shutil.copy(case + ".my.dat", os.path.join(self.dir, "my.dat"))
        seed = open(case + ".seed").read().strip()
        self.proc = subprocess.Popen([binary, "--json", "--dir", self.dir, "--seed", seed],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.commands = []
        self.frame = self.read()

    def read(self):
        return json.loads(self.proc.stdout.readline())

    def send(self, *lines):
        """Sends a command (and the answer line of its question) and reads its frame."""
        for line in lines:
            self.commands.append(line)
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        self.frame = self.read()
        return self.frame

    def act(self, *lines):
        """A player's action followed by one status tick, as the window would run it."""
        self.send(*lines)
        return self.send("tick")

    @property
    def scene(self):
        return self.frame["state"]["scene"]

    def enabled(self, name):
        return self.frame["controls"][name]["enabled"]

    def finish(self, path):
        self.proc.stdin.close()
        self.proc.wait()
        shutil.rmtree(self.dir)
        with open(path, "w") as out:
            out.write("\n".join(self.commands) + "\n")


def fight(game, moves):
    """Plays the command buttons until the scene is left or the player dies."""
    i = 0
    while not game.enabled("next_b"):
        game.act(moves[i % len(moves)])
        i += 1


def ceremony(game):
    game.act("next")
    game.send("type 山田太郎")
    game.act("enter")
    game.send("type 佐藤花子")
    game.act("next")
    game.act("key 13")  # the boy's name falls back to the default
    passes = 0
    while True:
        scene = game.scene
        if game.enabled("next_b"):
            if scene == 55:
                passes += 1
                if passes == 2:
                    break
                game.act("certificate")
                game.act("about")
            game.act("next")
            if game.frame["state"]["yuki_on"]:
                game.send("snow 2")
            if passes == 1 and game.scene == 9:
                break
        elif game.frame["state"]["teki_max"] == 0:  # commands but no enemy: everybody stands
            fight(game, ["magic", "stand"] if scene == 11 else ["stand"])
        else:
            fight(game, ["attack", "magic", "stand"])
        if game.scene == DEATH_SCENE:
            raise SystemExit("the player died: choose another seed")
    game.send("close", "yes")


def death(game):
    game.act("next")
    game.act("enter")
    game.act("enter")
    game.act("enter")
    game.act("next")
    game.act("next")
    while game.scene != DEATH_SCENE:
        game.act("attack")  # scolded until no points are left
    game.act("next")  # the restart
    game.act("next")
    game.act("level-reset", "no")
    game.act("level-reset", "yes")
    game.act("full-reset")
    game.send("close", "no")


if __name__ == "__main__":
    binary, game_dir, case, plan = sys.argv[1:5]
    g = Game(binary, game_dir, case)
    {"ceremony": ceremony, "death": death}[plan](g)
    g.finish(case + ".cmds")
