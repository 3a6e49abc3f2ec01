// The DWG reader process of the DWG exchange library: reads one DWG file from standard input
// with LibreDWG (its WebAssembly build, the npm package @mlightcad/libredwg-web, which the
// build puts beside this script) and writes what it found to standard output as the
// library's reader stream (dwgexchange/reader_stream.h). One file per process: a failed read
// leaves the WebAssembly module unusable. Exit code 0 when the stream was written whole,
// with the file's data or with the reason it could not be read.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

// LibreDWG's errors from this one on mean the drawing could not be read.
const kCriticalError = 128;

class Stream {
  constructor() {
    this.buffer = Buffer.alloc(1 << 16);
    this.length = 0;
    this.bytes(Buffer.from('QRS1', 'latin1'));
  }
  room(n) {
    if (this.length + n <= this.buffer.length) return;
    let size = this.buffer.length * 2;
    while (size < this.length + n) size *= 2;
    const grown = Buffer.alloc(size);
    this.buffer.copy(grown, 0, 0, this.length);
    this.buffer = grown;
  }
  bytes(b) {
    this.room(b.length);
    b.copy(this.buffer, this.length);
    this.length += b.length;
  }
  u8(v) {
    this.room(1);
    this.buffer.writeUInt8(v & 0xff, this.length);
    this.length += 1;
  }
  u16(v) {
    this.room(2);
    this.buffer.writeUInt16LE(Math.max(0, Math.min(0xffff, v | 0)), this.length);
    this.length += 2;
  }
  u32(v) {
    this.room(4);
    this.buffer.writeUInt32LE(Math.max(0, Math.min(0xffffffff, Math.floor(v))) >>> 0, this.length);
    this.length += 4;
  }
  f64(v) {
    this.room(8);
    this.buffer.writeDoubleLE(typeof v === 'number' ? v : NaN, this.length);
    this.length += 8;
  }
  text(s) {
    const b = Buffer.from(typeof s === 'string' ? s : '', 'utf8');
    this.u32(b.length);
    this.bytes(b);
  }
  colour(c) {
    this.u8(c.method);
    this.u32(c.value);
  }
  flush() {
    let at = 0;
    while (at < this.length) {
      try {
        at += fs.writeSync(1, this.buffer, at, this.length - at);
      } catch (e) {
        if (e.code !== 'EAGAIN') throw e;
      }
    }
  }
}

const num = (v, d = 0) => (typeof v === 'number' ? v : d);
const pt = (p) => ({ x: num(p && p.x), y: num(p && p.y) });
const mirrored = (e) => (e.extrusionDirection && num(e.extrusionDirection.z, 1) < 0 ? 1 : 0);

function entityColour(e) {
  if (typeof e.color === 'number') return { method: 3, value: e.color & 0xffffff };
  const index = num(e.colorIndex, 256);
  if (index === 0) return { method: 1, value: 0 };
  if (index >= 1 && index <= 255) return { method: 2, value: index };
  return { method: 0, value: 0 };
}

function layerColour(l) {
  const index = Math.abs(num(l.colorIndex, 7));
  if (index >= 1 && index <= 255) return { method: 2, value: index };
  if (typeof l.color === 'number') return { method: 3, value: l.color & 0xffffff };
  return { method: 2, value: 7 };
}

// Lines and multi-line texts have their points in drawing coordinates; the other kinds in
// their plane's, which is mirrored when seen from below.
function head(out, e, kind) {
  out.u8('E'.charCodeAt(0));
  out.u8(kind);
  out.text(e.layer || '0');
  out.colour(entityColour(e));
  out.u8(kind === 1 || kind === 4 ? 0 : mirrored(e));
}

function text(out, e, t) {
  head(out, e, 3);
  out.text(t.text);
  out.u8(Math.max(0, Math.min(5, num(t.halign))));
  out.u8(Math.max(0, Math.min(3, num(t.valign))));
  const a = pt(t.startPoint);
  const b = pt(t.endPoint || t.alignmentPoint || t.startPoint);
  out.f64(a.x); out.f64(a.y); out.f64(b.x); out.f64(b.y);
  out.f64(num(t.textHeight)); out.f64(num(t.rotation)); out.f64(num(t.xScale, 1) || 1);
}

function insert(out, e, name) {
  head(out, e, 7);
  out.text(name);
  const p = pt(e.insertionPoint);
  out.f64(p.x); out.f64(p.y);
  out.f64(num(e.xScale, 1)); out.f64(num(e.yScale, 1)); out.f64(num(e.rotation));
  out.u16(Math.max(1, num(e.columnCount, 1))); out.u16(Math.max(1, num(e.rowCount, 1)));
  out.f64(num(e.columnSpacing)); out.f64(num(e.rowSpacing));
}

// Writes the shapes of one entity; false for a kind that is left out.
function shape(out, e, inBlock) {
  switch (e.type) {
    case 'LINE': {
      head(out, e, 1);
      const a = pt(e.startPoint), b = pt(e.endPoint);
      out.f64(a.x); out.f64(a.y); out.f64(b.x); out.f64(b.y);
      return true;
    }
    case 'LWPOLYLINE':
    case 'POLYLINE2D': {
      const vertices = Array.isArray(e.vertices) ? e.vertices : [];
      head(out, e, 2);
      // LibreDWG keeps a light polyline's flags as the DWG file holds them (512: closed),
      // an old-style polyline's as DXF does (1: closed).
      out.u8(e.type === 'LWPOLYLINE' ? (num(e.flag) & 512 ? 1 : 0) : num(e.flag) & 1);
      out.f64(num(e.constantWidth, num(e.startWidth)));
      out.u32(vertices.length);
      for (const v of vertices) {
        const p = pt(v.point || v);
        out.f64(p.x); out.f64(p.y); out.f64(num(v.bulge));
      }
      return true;
    }
    case 'CIRCLE': {
      head(out, e, 5);
      const c = pt(e.center);
      out.f64(c.x); out.f64(c.y); out.f64(num(e.radius));
      return true;
    }
    case 'ARC': {
      head(out, e, 6);
      const c = pt(e.center);
      out.f64(c.x); out.f64(c.y); out.f64(num(e.radius)); out.f64(num(e.startAngle)); out.f64(num(e.endAngle));
      return true;
    }
    case 'TEXT':
      text(out, e, e);
      return true;
    case 'MTEXT': {
      head(out, e, 4);
      out.text(e.text);
      out.u8(Math.max(1, Math.min(9, num(e.attachmentPoint, 1))));
      const p = pt(e.insertionPoint);
      out.f64(p.x); out.f64(p.y); out.f64(num(e.textHeight));
      const d = e.direction;
      const rotation = d && (num(d.x) !== 0 || num(d.y) !== 0) ? Math.atan2(num(d.y), num(d.x)) : num(e.rotation);
      out.f64(rotation);
      return true;
    }
    case 'INSERT':
      insert(out, e, e.name || '');
      for (const a of Array.isArray(e.attribs) ? e.attribs : []) {
        if (a && a.text && !(num(a.flags) & 1)) text(out, a, a.text);
      }
      return true;
    case 'DIMENSION':
      // Its picture is an anonymous block in drawing coordinates.
      if (!e.name) return false;
      insert(out, { ...e, insertionPoint: { x: 0, y: 0 }, xScale: 1, yScale: 1, rotation: 0 }, e.name);
      return true;
    case 'ATTDEF':
      // Inside a block it is the template of the inserts' attributes, not drawn itself.
      return inBlock ? null : false;
    default:
      return false;
  }
}

function writeShapes(out, entities, inBlock, skipped) {
  for (const e of entities) {
    let done = false;
    try {
      done = shape(out, e, inBlock);
    } catch {
      done = false;
    }
    if (done === false) skipped.set(e.type, (skipped.get(e.type) || 0) + 1);
  }
}

function main() {
  const out = new Stream();
  let input;
  try {
    input = fs.readFileSync(0);
  } catch {
    out.u8('X'.charCodeAt(0)); out.text('读取程序没有收到文件'); out.u8('Z'.charCodeAt(0));
    return out;
  }
  return import(path.join(here, 'libredwg-web', 'dist', 'libredwg-web.js')).then(async ({ LibreDwg }) => {
    const lib = await LibreDwg.create(path.join(here, 'libredwg-web', 'wasm') + '/');
    lib.FS.writeFile('in.dwg', new Uint8Array(input.buffer, input.byteOffset, input.length));
    const read = lib.dwg_read_file('in.dwg');
    if (!read || !read.data || read.error >= kCriticalError) {
      out.u8('X'.charCodeAt(0));
      out.text(`文件已损坏或不是可读的DWG文件（LibreDWG 错误 ${read ? read.error : -1}）`);
      out.u8('Z'.charCodeAt(0));
      return out;
    }
    const db = lib.convert(read.data);
    const records = (db.tables && db.tables.BLOCK_RECORD && db.tables.BLOCK_RECORD.entries) || [];
    for (const l of (db.tables && db.tables.LAYER && db.tables.LAYER.entries) || []) {
      out.u8('Y'.charCodeAt(0)); out.text(l.name || ''); out.colour(layerColour(l));
    }
    const skipped = new Map();
    let model = null;
    for (const r of records) {
      const name = r.name || '';
      const upper = name.toUpperCase();
      if (upper === '*MODEL_SPACE') { model = r; continue; }
      if (upper.startsWith('*PAPER_SPACE')) continue;
      out.u8('B'.charCodeAt(0)); out.text(name);
      const base = pt(r.basePoint);
      out.f64(base.x); out.f64(base.y);
      writeShapes(out, Array.isArray(r.entities) ? r.entities : [], true, skipped);
      out.u8('b'.charCodeAt(0));
    }
    writeShapes(out, model && Array.isArray(model.entities) ? model.entities : [], false, skipped);
    for (const [type, count] of skipped) {
      out.u8('S'.charCodeAt(0)); out.text(String(type)); out.u32(count);
    }
    out.u8('N'.charCodeAt(0)); out.u32(Array.isArray(db.entities) ? db.entities.length : 0);
    out.u8('Z'.charCodeAt(0));
    return out;
  });
}

Promise.resolve(main()).then((out) => out.flush(), () => {
  const out = new Stream();
  out.u8('X'.charCodeAt(0)); out.text('文件已损坏，LibreDWG 不能读取'); out.u8('Z'.charCodeAt(0));
  out.flush();
});
