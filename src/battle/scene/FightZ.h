#pragma once

// The z orders on the battle's fight layer.
enum FightZ {
    kFightZTakeOffPad = 0,
    kFightZEnemyLaser = 0,
    kFightZBombBackdrop = 0,
    kFightZEnemy = 1,
    kFightZBoss = 1,
    kFightZParticles = 1,
    kFightZShot = 2,
    kFightZPlane = 3,
    kFightZLoot = 3,
    kFightZBomb = 3,
    kFightZEnemyBullet = 4,
    kFightZBlast = 4,
    kFightZEnemyOnTop = 5,
    kFightZTransformation = 5,
    kFightZLaserRoot = 6,
    kFightZNotices = 6,
    kFightZRampage = 7,
    kFightZBossDimmer = 8,
    kFightZBossAboveDimmer = 9,
};
