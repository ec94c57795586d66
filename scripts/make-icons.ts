// Draws the application icons (a flask in the brand blue) and the HPLC instrument picture, and
// writes them in the formats the bundle and the interface use. Run from the repository root:
//   node --import tsx scripts/make-icons.ts
// The outputs are committed; this script is kept so they can be made again.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { crc32, deflateSync } from 'node:zlib';

type Rgba = readonly [number, number, number, number];

interface Shape {
  /** Bounding box in scene units: x0, y0, x1, y1. */
  box: readonly [number, number, number, number];
  inside: (x: number, y: number) => boolean;
  color: Rgba;
}

interface Image {
  width: number;
  height: number;
  rgba: Uint8Array;
}

const BLUE: Rgba = [0x02, 0x78, 0xbb, 255];
const WHITE: Rgba = [255, 255, 255, 255];

// ---------------------------------------------------------------------------------------------
// Geometry

type Point = readonly [number, number];

function distToSegment(px: number, py: number, a: Point, b: Point): number {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.max(0, Math.min(1, ((px - a[0]) * dx + (py - a[1]) * dy) / len2));
  return Math.hypot(px - (a[0] + t * dx), py - (a[1] + t * dy));
}

// Convex polygon given clockwise in screen coordinates (y down).
function insideConvex(px: number, py: number, poly: readonly Point[]): boolean {
  for (let i = 0; i < poly.length; i++) {
    const a = poly[i];
    const b = poly[(i + 1) % poly.length];
    if ((b[0] - a[0]) * (py - a[1]) - (b[1] - a[1]) * (px - a[0]) < 0) return false;
  }
  return true;
}

function distToConvex(px: number, py: number, poly: readonly Point[]): number {
  if (insideConvex(px, py, poly)) return 0;
  let best = Infinity;
  for (let i = 0; i < poly.length; i++) {
    best = Math.min(best, distToSegment(px, py, poly[i], poly[(i + 1) % poly.length]));
  }
  return best;
}

function bounds(poly: readonly Point[], pad: number): [number, number, number, number] {
  const xs = poly.map((p) => p[0]);
  const ys = poly.map((p) => p[1]);
  return [Math.min(...xs) - pad, Math.min(...ys) - pad, Math.max(...xs) + pad, Math.max(...ys) + pad];
}

/** A convex core grown by `radius`: a polygon with rounded corners. */
function rounded(core: readonly Point[], radius: number, color: Rgba, clip?: (x: number, y: number) => boolean): Shape {
  return {
    box: bounds(core, radius),
    inside: (x, y) => distToConvex(x, y, core) <= radius && (!clip || clip(x, y)),
    color,
  };
}

function rect(x0: number, y0: number, x1: number, y1: number, radius: number, color: Rgba): Shape {
  const core: Point[] = [
    [x0 + radius, y0 + radius],
    [x1 - radius, y0 + radius],
    [x1 - radius, y1 - radius],
    [x0 + radius, y1 - radius],
  ];
  return rounded(core, radius, color);
}

function circle(cx: number, cy: number, r: number, color: Rgba): Shape {
  return { box: [cx - r, cy - r, cx + r, cy + r], inside: (x, y) => Math.hypot(x - cx, y - cy) <= r, color };
}

function line(a: Point, b: Point, width: number, color: Rgba): Shape {
  return { box: bounds([a, b], width / 2), inside: (x, y) => distToSegment(x, y, a, b) <= width / 2, color };
}

// ---------------------------------------------------------------------------------------------
// Rendering: 4x4 samples a pixel, painter's order, straight alpha out.

function render(width: number, height: number, scene: readonly Shape[], toScene: (x: number, y: number) => Point): Image {
  const rgba = new Uint8Array(width * height * 4);
  const n = 4;
  for (let py = 0; py < height; py++) {
    for (let px = 0; px < width; px++) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const [x, y] = toScene(px + (sx + 0.5) / n, py + (sy + 0.5) / n);
          let color: Rgba | undefined;
          for (const s of scene) {
            if (x < s.box[0] || x > s.box[2] || y < s.box[1] || y > s.box[3]) continue;
            if (s.inside(x, y)) color = s.color;
          }
          if (!color) continue;
          const alpha = color[3] / 255;
          r += color[0] * alpha; g += color[1] * alpha; b += color[2] * alpha; a += alpha;
        }
      }
      const o = (py * width + px) * 4;
      if (a > 0) {
        rgba[o] = Math.round(r / a);
        rgba[o + 1] = Math.round(g / a);
        rgba[o + 2] = Math.round(b / a);
      }
      rgba[o + 3] = Math.round((a / (n * n)) * 255);
    }
  }
  return { width, height, rgba };
}

// The flask, in a unit square.
function flaskScene(): Shape[] {
  const wall = 0.045;
  const neck: Point[] = [[0.43, 0.1], [0.57, 0.1], [0.57, 0.42], [0.43, 0.42]];
  const body: Point[] = [[0.43, 0.42], [0.57, 0.42], [0.8, 0.83], [0.2, 0.83]];
  const liquidTop = 0.6;
  const insideGlass = (x: number, y: number) => distToConvex(x, y, neck) <= 0.04 - wall || distToConvex(x, y, body) <= 0.07 - wall;
  return [
    rounded(neck, 0.04, BLUE),
    rounded(body, 0.07, BLUE),
    rounded(neck, 0.04 - wall, WHITE),
    rounded(body, 0.07 - wall, WHITE),
    { box: [0, liquidTop, 1, 1], inside: (x, y) => y >= liquidTop && insideGlass(x, y), color: BLUE },
    circle(0.42, 0.76, 0.035, WHITE),
    circle(0.57, 0.7, 0.025, WHITE),
    circle(0.52, 0.8, 0.018, WHITE),
    rect(0.36, 0.05, 0.64, 0.12, 0.03, BLUE),
  ];
}

function flask(width: number, height: number): Image {
  const size = Math.min(width, height);
  const ox = (width - size) / 2;
  const oy = (height - size) / 2;
  return render(width, height, flaskScene(), (x, y) => [(x - ox) / size, (y - oy) / size]);
}

// An HPLC stack: solvent tray with bottles on top of pump, sampler, column oven and detector.
function hplcScene(): Shape[] {
  const frame: Rgba = [0x5f, 0x6b, 0x76, 255];
  const panel: Rgba = [0xe9, 0xee, 0xf2, 255];
  const dark: Rgba = [0x2b, 0x34, 0x3c, 255];
  const screen: Rgba = [0x9f, 0xd8, 0xf5, 255];
  const green: Rgba = [0x3c, 0xc0, 0x5a, 255];
  const tube: Rgba = [0x8a, 0x96, 0xa0, 255];
  const shapes: Shape[] = [];
  shapes.push(rect(120, 40, 360, 340, 10, frame));
  // Solvent tray and bottles.
  shapes.push(rect(130, 48, 350, 110, 6, panel));
  const liquids: Rgba[] = [BLUE, [0xf0, 0xa2, 0x2e, 255], [0x6c, 0xc4, 0xe8, 255], [0xd8, 0xe0, 0xe6, 255]];
  liquids.forEach((liquid, i) => {
    const x = 150 + i * 50;
    shapes.push(rect(x, 62, x + 34, 104, 6, [0xfa, 0xfc, 0xfd, 255]));
    shapes.push(rect(x + 2, 78, x + 32, 102, 5, liquid));
    shapes.push(rect(x + 10, 54, x + 24, 64, 2, dark));
    shapes.push(line([x + 17, 54], [x + 17, 30], 3, tube));
  });
  shapes.push(line([167, 30], [330, 30], 3, tube));
  shapes.push(line([330, 30], [380, 30], 3, tube));
  shapes.push(line([380, 30], [380, 250], 3, tube));
  shapes.push(line([380, 250], [360, 250], 3, tube));
  // Four modules with a display, a status light and a door line each.
  for (let i = 0; i < 4; i++) {
    const y = 118 + i * 55;
    shapes.push(rect(130, y, 350, y + 48, 5, panel));
    shapes.push(rect(142, y + 10, 206, y + 30, 3, dark));
    shapes.push(rect(146, y + 14, 202, y + 26, 2, screen));
    shapes.push(circle(330, y + 14, 5, green));
    shapes.push(line([220, y + 38], [338, y + 38], 2, tube));
  }
  // Sampler tray on the second module, column in the third.
  for (let k = 0; k < 5; k++) shapes.push(circle(234 + k * 18, 193, 5, dark));
  shapes.push(rect(226, 238, 312, 248, 5, BLUE));
  // Feet.
  shapes.push(rect(135, 338, 165, 350, 3, dark));
  shapes.push(rect(315, 338, 345, 350, 3, dark));
  return shapes;
}

// ---------------------------------------------------------------------------------------------
// Encoders

function u32be(n: number): Buffer {
  const b = Buffer.alloc(4);
  b.writeUInt32BE(n >>> 0);
  return b;
}

function png(img: Image): Buffer {
  const chunk = (type: string, data: Buffer) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    return Buffer.concat([u32be(data.length), body, u32be(crc32(body))]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(img.width, 0);
  ihdr.writeUInt32BE(img.height, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 6; // RGBA
  const stride = img.width * 4;
  const raw = Buffer.alloc((stride + 1) * img.height);
  for (let y = 0; y < img.height; y++) {
    raw[y * (stride + 1)] = 0;
    Buffer.from(img.rgba.buffer, img.rgba.byteOffset + y * stride, stride).copy(raw, y * (stride + 1) + 1);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// A 32-bit DIB as an icon image: BGRA rows bottom up, then the 1-bit mask (set where transparent).
function icoBitmap(img: Image): Buffer {
  const header = Buffer.alloc(40);
  header.writeUInt32LE(40, 0);
  header.writeInt32LE(img.width, 4);
  header.writeInt32LE(img.height * 2, 8);
  header.writeUInt16LE(1, 12);
  header.writeUInt16LE(32, 14);
  const pixels = Buffer.alloc(img.width * img.height * 4);
  const maskStride = Math.ceil(img.width / 32) * 4;
  const mask = Buffer.alloc(maskStride * img.height);
  for (let y = 0; y < img.height; y++) {
    const row = img.height - 1 - y;
    for (let x = 0; x < img.width; x++) {
      const s = (y * img.width + x) * 4;
      const d = (row * img.width + x) * 4;
      pixels[d] = img.rgba[s + 2];
      pixels[d + 1] = img.rgba[s + 1];
      pixels[d + 2] = img.rgba[s];
      pixels[d + 3] = img.rgba[s + 3];
      if (img.rgba[s + 3] === 0) mask[row * maskStride + (x >> 3)] |= 0x80 >> (x & 7);
    }
  }
  header.writeUInt32LE(pixels.length + mask.length, 20);
  return Buffer.concat([header, pixels, mask]);
}

function ico(images: Image[]): Buffer {
  const dir = Buffer.alloc(6 + 16 * images.length);
  dir.writeUInt16LE(0, 0);
  dir.writeUInt16LE(1, 2);
  dir.writeUInt16LE(images.length, 4);
  const bodies = images.map(icoBitmap);
  let offset = dir.length;
  images.forEach((img, i) => {
    const e = 6 + 16 * i;
    dir[e] = img.width >= 256 ? 0 : img.width;
    dir[e + 1] = img.height >= 256 ? 0 : img.height;
    dir.writeUInt16LE(1, e + 4);
    dir.writeUInt16LE(32, e + 6);
    dir.writeUInt32LE(bodies[i].length, e + 8);
    dir.writeUInt32LE(offset, e + 12);
    offset += bodies[i].length;
  });
  return Buffer.concat([dir, ...bodies]);
}

function icns(entries: [string, Buffer][]): Buffer {
  const parts = entries.map(([type, data]) => Buffer.concat([Buffer.from(type, 'latin1'), u32be(data.length + 8), data]));
  const total = 8 + parts.reduce((n, p) => n + p.length, 0);
  return Buffer.concat([Buffer.from('icns', 'latin1'), u32be(total), ...parts]);
}

function write(path: string, data: Buffer): void {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, data);
  console.log(`${path}: ${data.length} bytes`);
}

// ---------------------------------------------------------------------------------------------

const square = (n: number) => png(flask(n, n));
// The window icon keeps the 256 by 205 shape; smaller images of the same shape for small sizes.
const icoImages = [
  [256, 205],
  [128, 102],
  [64, 51],
  [48, 38],
  [32, 26],
  [16, 13],
].map(([w, h]) => flask(w, h));
const icoFile = ico(icoImages);

write('icons/32x32.png', square(32));
write('icons/128x128.png', square(128));
write('icons/128x128@2x.png', square(256));
write(
  'icons/icon.icns',
  icns([
    ['ic11', square(32)],
    ['ic12', square(64)],
    ['ic07', square(128)],
    ['ic13', square(256)],
    ['ic08', square(256)],
    ['ic14', square(512)],
    ['ic09', square(512)],
  ]),
);
write('icons/icon.ico', icoFile);
write('webui/public/icons/icon.ico', icoFile);
write('webui/public/images/hplc.png', png(render(480, 380, hplcScene(), (x, y) => [x, y])));
